#pragma once
/// Told by the level-up screen when it has closed (the checkpoint that opened it listens).

class ILevelUpScreenReporter {
 public:
  virtual ~ILevelUpScreenReporter() = default;
  virtual void OnCloseLevelUpScreen() = 0;
};
