#pragma once
// One shape of the hero's body capsule (standing or crouching), in the hero's local units.

#include "engine/core/math.h"
#include "engine/data/fields.h"

struct CapsuleData {
  ek::Vec2 offset;
  ek::Vec2 size{1, 2};
  void declareFields(ek::Fields& f) { f("offset", offset)("size", size); }
};
