#pragma once
/// Told which platform (or rope link) just took an object as its child.

namespace ek {
class GameObject;
}

class SwitchParentReporter {
 public:
  virtual ~SwitchParentReporter() = default;
  virtual void OnParent(ek::GameObject& thisObject) = 0;
};
