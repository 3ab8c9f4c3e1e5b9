#pragma once
/// Anything a lever drives (gates, chain saws).

class ILever {
 public:
  virtual ~ILever() = default;
  virtual void LeverIsInRightState() = 0;
  virtual void LeverIsInLeftState() = 0;
  /// False while the mechanism is still moving; the lever waits a frame for it.
  virtual bool CanMoveMechanism() = 0;
};
