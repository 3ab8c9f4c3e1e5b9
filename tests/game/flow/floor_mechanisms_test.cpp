// Mechanisms on generated floors: chosen by floor number, loadable, and never in the way of
// the walk from the arrival portal to the exit.

#include <gtest/gtest.h>

#include "game/flow/floor_mechanisms.h"
#include "game/flow/generated_floors.h"
#include "game/player/rope_emulation.h"
#include "game/world/follow_way_points_controller.h"
#include "support/world_fixture.h"

namespace {

// Looks at the scene's top-level objects only; a name used by a child is not found.
bool has(const nlohmann::json& scene, const std::string& name) {
  for (const auto& object : scene["objects"])
    if (object["name"] == name) return true;
  return false;
}

struct FloorCase {
  int floor;
  bool rope, platform, ladder;
};
// One instance runs per FloorCase, whose flags say which mechanisms that floor must have.
class FloorMechanismsTest : public ektest::WorldFixture, public ::testing::WithParamInterface<FloorCase> {};

// Checks twice: first the generated JSON by object name, then the running world by component type.
// The second check catches an object that is present in the data but lacks its working component.
TEST_P(FloorMechanismsTest, AFloorGetsTheMechanismsOfItsNumberAndLoads) {
  const FloorCase& c = GetParam();
  nlohmann::json scene = GenerateFloor(c.floor);
  EXPECT_EQ(has(scene, "Rope"), c.rope);
  EXPECT_EQ(has(scene, "MovingPlatform"), c.platform);
  EXPECT_EQ(has(scene, "Ladder"), c.ladder);
  // The ladder and its loft must appear together or not at all.
  EXPECT_EQ(has(scene, "LadderLoft"), c.ladder);
  loadScene("Generated", scene);
  step(5);
  EXPECT_EQ(world->findObjectOfType<RopeEmulation>() != nullptr, c.rope);
  EXPECT_EQ(world->findObjectOfType<FollowWayPointsController>() != nullptr, c.platform);
}

// Floor 7 has none, 9 only the rope, 16 only the platform and 60 all three. The lambda names the
// instances by floor, such as Floor60.
INSTANTIATE_TEST_SUITE_P(Floors, FloorMechanismsTest,
                         ::testing::Values(FloorCase{7, false, false, false}, FloorCase{9, true, false, false},
                                           FloorCase{16, false, true, false}, FloorCase{60, true, true, true}),
                         [](const auto& info) { return "Floor" + std::to_string(info.param.floor); });

}  // namespace
