#include "game/flow/scene_id.h"

#include <array>
#include <string>

namespace {

constexpr int kLastFloor = 243;
constexpr std::size_t kSceneCount = kLastFloor + 1;

// Built once: the names live in `names`, the entries point into them.
struct SceneNameTable {
  std::array<std::string, kSceneCount> names;
  std::array<ek::EnumName<SceneId>, kSceneCount> entries;
  SceneNameTable() {
    names[0] = "MainScreen";
    for (int floor = 1; floor <= kLastFloor; ++floor) names[static_cast<std::size_t>(floor)] = "Floor" + std::to_string(floor);
    for (std::size_t i = 0; i < kSceneCount; ++i) entries[i] = {names[i], static_cast<SceneId>(i)};
  }
};

const SceneNameTable& table() {
  static const SceneNameTable instance;
  return instance;
}

}  // namespace

std::span<const ek::EnumName<SceneId>> ekEnumNames(SceneId) { return table().entries; }
