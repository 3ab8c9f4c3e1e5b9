#pragma once
/// The hero's held power-up, as the hero's attacks and restart use it. The hero's power-up
/// owner implements it; the hero finds it on itself or below.

class IPowerUpOwner {
 public:
  virtual ~IPowerUpOwner() = default;
  /// Uses the held power-up once (when it can be used now) and spends one unit of it.
  virtual void Attack() = 0;
  virtual bool HasPowerUp() const = 0;
  /// No charges left and no power-up object in hand (the hero's restart).
  virtual void ResetPowerUp() = 0;
};
