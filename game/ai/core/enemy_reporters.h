#pragma once
// Interfaces around an enemy: the death broadcast, the weak points' relay and the ground
// movement states' warnings.

/// Told of every enemy death (a hook for scene components).
class IEnemyStateReporter {
 public:
  virtual ~IEnemyStateReporter() = default;
  virtual void EnemyWasKilled() = 0;
};

/// An enemy that weak points pass their hits to.
class IWeakPointReporter {
 public:
  virtual ~IWeakPointReporter() = default;
  virtual void TakeDamageFromWeakPoint(int damagePoints) = 0;
};

/// Warnings from the ground movement states: no ground ahead, or a wall ahead.
class EnemyChasePlayerOnGround {
 public:
  virtual ~EnemyChasePlayerOnGround() = default;
  virtual void OnIsGoingToFall() = 0;
  virtual void OnWayIsBlocked() = 0;
};
