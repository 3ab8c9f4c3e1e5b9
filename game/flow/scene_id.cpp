#include "game/flow/scene_id.h"

#include <array>
#include <string>

namespace {
constexpr int kFloors = 243;
}

std::span<const ek::EnumName<SceneId>> ekEnumNames(SceneId) {
  // The floor names follow one pattern, so they are made once instead of listed.
  static const std::array<std::string, kFloors + 1> texts = [] {
    std::array<std::string, kFloors + 1> t;
    t[0] = "MainScreen";
    for (int i = 1; i <= kFloors; ++i) t[i] = "Floor" + std::to_string(i);
    return t;
  }();
  static const std::array<ek::EnumName<SceneId>, kFloors + 1> names = [] {
    std::array<ek::EnumName<SceneId>, kFloors + 1> n{};
    for (int i = 0; i <= kFloors; ++i) n[i] = {texts[i], static_cast<SceneId>(i)};
    return n;
  }();
  return names;
}
