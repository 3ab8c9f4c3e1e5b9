#pragma once
// A stretch of an enemy's vision that calls its listeners with what it stands for (attack,
// chase or alert) when the hero is inside it.

#include "engine/core/math.h"
#include "engine/data/fields.h"
#include "game/ai/trigger_event.h"

struct EnemyVisionTrigger {
  float triggerRange = 3;
  ek::Color rayColor{0, 1, 0, 1};  // for debug drawing
  TriggerType triggerType = TriggerType::Attack;
  TriggerEvent triggerEvent;
  bool isTouching = false;
  void declareFields(ek::Fields& f) {
    f("triggerRange", triggerRange)("rayColor", rayColor)("triggerType", triggerType)("isTouching", isTouching);
  }
};
