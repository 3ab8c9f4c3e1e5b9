/*
 * Builds one merged InputFrame per frame from the sources and keeps the previous one beside it,
 * which is what the header's up and down queries compare.
 */
#include "engine/input/input.h"

#include <cmath>

#include "engine/core/math.h"
#include "engine/core/world.h"

namespace ek {

void InputFrame::push(const std::string& axis, float value) {
  auto [it, added] = axes.emplace(axis, value);
  // On equal magnitudes the earlier source wins: -1 followed by 1 stays -1.
  if (!added && std::fabs(value) > std::fabs(it->second)) it->second = value;
}

Input* Input::current() { return World::hasCurrent() ? World::current().system<Input>() : nullptr; }

bool Input::held(const InputFrame& f, std::string_view name) {
  auto it = f.buttons.find(name);
  return it != f.buttons.end() && it->second;
}

float Input::getAxis(std::string_view name) const {
  auto it = now_.axes.find(name);
  return it == now_.axes.end() ? 0.0f : clamp(it->second, -1.0f, 1.0f);
}

Vec2 Input::getAxis2D(std::string_view name) const {
  std::string base(name);
  return {getAxis(base + ".x"), getAxis(base + ".y")};
}

void Input::beginFrame(World& world) {
  // Must precede the polling, which fills now_ afresh.
  before_ = std::move(now_);
  now_ = InputFrame{};
  for (auto& s : sources_) s->poll(world.clock().frameCount(), now_);
}

}  // namespace ek
