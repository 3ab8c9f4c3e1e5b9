#pragma once
/// Told by a final boss when its fight starts and when it dies. Scene portals lock for the
/// fight; the level manager switches its music.

class IFinalBossStateReporter {
 public:
  virtual ~IFinalBossStateReporter() = default;
  virtual void StartBossFight() = 0;
  virtual void FinalBossWasKilled() = 0;
};
