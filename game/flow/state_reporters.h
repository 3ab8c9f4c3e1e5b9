#pragma once
/// Notifications about scene changes, game over and the hero's life. A component implements
/// the interface and is found by the broadcast (World::broadcast): there is no registration.

/// Told by the scene loader around every scene change.
class ISceneStateReporter {
 public:
  virtual ~ISceneStateReporter() = default;
  /// Right after the next scene was requested, while the old one is still loaded.
  virtual void OnLoadSceneStart() = 0;
  /// After the new scene has become the active one.
  virtual void OnNewSceneLoaded() = 0;
};

/// Told by the game manager when the hero has died for good.
class IGameStateReporter {
 public:
  virtual ~IGameStateReporter() = default;
  virtual void OnGameOver() = 0;
};

/// Told by the hero.
class IPlayerStateReporter {
 public:
  virtual ~IPlayerStateReporter() = default;
  virtual void OnPlayerDead() = 0;
  virtual void OnPlayerReborn() = 0;
  /// The hero has walked out of an arrival door.
  virtual void OnExitDoor() = 0;
};

/// Told by a soul when it reaches the hero.
class ISoulReporter {
 public:
  virtual ~ISoulReporter() = default;
  virtual void OnReceiveSoul() = 0;
};
