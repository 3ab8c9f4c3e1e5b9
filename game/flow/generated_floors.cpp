#include "game/flow/generated_floors.h"

#include <string>

#include "engine/core/random.h"
#include "engine/data/data_store.h"
#include "game/flow/floor_enemies.h"
#include "game/flow/floor_layout.h"
#include "game/flow/floor_levels.h"
#include "game/flow/floor_mechanisms.h"
#include "game/flow/floor_scenery.h"
#include "game/flow/scene_id.h"
#include "game/flow/scene_portal.h"
#include "game/world/checkpoint_floors.h"

namespace {

// Lengths and heights in world units.
constexpr int kShortestFloor = 28;
constexpr int kLongestFloor = 60;  // exclusive
constexpr float kWallHeight = 14;
constexpr float kEndMargin = 4;  // ground beyond each portal
constexpr float kPlatformSpacing = 7;
constexpr float kTorchHeight = 3.2f;
// The seed of a floor is its number mixed with this, so floors differ from other seeded runs.
constexpr std::uint64_t kLayoutSalt = 0x9e3779b97f4a7c15ull;

ek::Color shade(ek::Random& random, ek::Color base) {
  float k = random.range(0.8f, 1.2f);
  return {base.r * k, base.g * k, base.b * k, 1};
}

}  // namespace

nlohmann::json GenerateFloor(int floor) {
  using namespace FloorLayout;
  ek::Random random(kLayoutSalt ^ static_cast<std::uint64_t>(floor));
  float length = static_cast<float>(random.range(kShortestFloor, kLongestFloor));
  // Tints of the castle tiles, so that floors differ a little in their stone.
  ek::Color stone = shade(random, {0.85f, 0.83f, 0.9f, 1});
  ek::Color wall = shade(random, {0.78f, 0.76f, 0.82f, 1});
  random.range(0.8f, 1.2f);  // was the flat backdrop's shade; drawn still so every floor keeps its layout

  float left = -kEndMargin, right = length + kEndMargin;
  float middle = (left + right) / 2, width = right - left;
  nlohmann::json objects = nlohmann::json::array();
  objects.push_back(FloorLayout::GameManager());  // not the component class of that name
  objects.push_back(FloorLevels::LevelManagerForFloor(floor));
  objects.push_back({{"name", "DialogueUI"}, {"template", "UI/Dialogs/DialogueUI"}});
  objects.push_back(MainCamera({0, 3}));
  // The view stays between the walls, from just below the ground's top to the walls' top.
  objects.push_back(FloorScenery::CameraArea({left, -1}, {right, kWallHeight}));
  for (nlohmann::json& layer : FloorScenery::Backgrounds()) objects.push_back(std::move(layer));
  objects.push_back(Torch("TorchLeft", {left + 1, kTorchHeight}));
  objects.push_back(Torch("TorchRight", {right - 1, kTorchHeight}));
  objects.push_back(Block("Ground", {middle, -0.5f}, {width + 2, 1}, "Ground", stone));
  objects.push_back(Foundation({middle, -1}, width + 2));
  objects.push_back(Block("LeftWall", {left - 0.5f, kWallHeight / 2}, {1, kWallHeight}, "Wall", wall));
  objects.push_back(Block("RightWall", {right + 0.5f, kWallHeight / 2}, {1, kWallHeight}, "Wall", wall));

  // Platforms between the portals, never over them, at heights a jump reaches.
  int index = 1;
  for (float x = kPlatformSpacing; x < length - kPlatformSpacing / 2; x += kPlatformSpacing) {
    if (random.value() < 0.3f) continue;
    float top = random.range(2.0f, 3.5f);
    float platformWidth = random.range(2.5f, 5.0f);
    objects.push_back(Platform("Platform" + std::to_string(index++), x + random.range(-1.0f, 1.0f), top, platformWidth));
    if (random.value() < 0.4f)  // a second tier above some of them
      objects.push_back(Platform("Platform" + std::to_string(index++), x + random.range(-1.5f, 1.5f), top + 2.5f, 3));
  }

  AddFloorMechanisms(floor, length, objects);
  if (auto firePlace = CheckpointFloors::FirePlaceForFloor(floor)) objects.push_back(std::move(*firePlace));
  objects.push_back(ArrivalPortal(0));
  objects.push_back(ExitPortal(length));
  for (auto& enemy : FloorEnemies::ForFloor(floor, length)) objects.push_back(std::move(enemy));
  return {{"objects", objects}};
}

void RegisterGeneratedFloors(ek::DataStore& data) {
  for (int floor = 1; floor <= ScenePortal::kTopFloor; ++floor) {
    std::string name = ek::enumName(static_cast<SceneId>(floor));
    if (!data.sceneExists(name)) data.addScene(name, GenerateFloor(floor));
  }
}
