#pragma once
/// The title scene's start prompt until the real main screen exists: pressing Jump starts a
/// new game in the first save slot and loads its first floor.

#include "engine/core/component.h"

class PressJumpToStart : public ek::Component {
  EK_COMPONENT(PressJumpToStart)

 public:
  void update() override;

 private:
  bool started_ = false;
};
