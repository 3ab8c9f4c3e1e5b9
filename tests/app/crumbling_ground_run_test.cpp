// Crumbling ground and the small sprite effects as the executable runs them on the floors,
// read back from the --report file.

#include <gtest/gtest.h>

#include "support/headless_run.h"

namespace {

using nlohmann::json;

/// The first object of that name in the report that carries `key`, or null.
json crumbleRunObject(const json& report, const std::string& name, const std::string& key) {
  for (const json& o : ektest::reportObjects(report, name))
    if (o.contains(key)) return o;
  return nullptr;
}

json crumbleRunHero(const json& report) { return crumbleRunObject(report, "Hero", "counters"); }

// The hero climbs onto the crumbling ground and strikes the lever beside it: a second later the
// ground crumbles with a shake of the camera, gives way under the hero, and some seconds later
// it is solid again.
TEST(CrumblingGroundRunTest, TheLeverDropsTheHeroThroughTheGroundWhichComesBackLater) {
  struct Case {
    const char* scene;
    const char* script;
    const char* ground;
    const char* lever;
    int crumbling, fallen, restored;  // frames to run for each look at the ground
    float groundX;
  };
  const Case cases[] = {
      {"Floor2", "ground/floor2_roof_lever_and_chest.json", "AlcoveRoof", "RoofLever", 210, 260, 700, -2.8f},
      {"TrainingFloor", "ground/training_shelf_lever.json", "CrumblingShelf", "ShelfLever", 175, 230, 640, -2.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    json crumbling = ektest::runHeadless(c.scene, c.script, c.crumbling);
    json ground = crumbleRunObject(crumbling, c.ground, "removeGround");
    ASSERT_TRUE(ground.is_object());
    EXPECT_TRUE(crumbleRunObject(crumbling, c.lever, "lever")["lever"]["leftPosition"]) << "struck once";
    EXPECT_TRUE(ground["removeGround"]["removed"]);
    EXPECT_EQ(ground["removeGround"]["state"], "Remove");
    EXPECT_TRUE(crumbleRunObject(crumbling, "Main Camera", "camera")["camera"]["cameraIsShaking"]);
    EXPECT_GT(crumbleRunHero(crumbling)["position"][1].get<float>(), 3) << "still up on the ground as it cracks";

    json fallen = ektest::runHeadless(c.scene, c.script, c.fallen);
    ground = crumbleRunObject(fallen, c.ground, "removeGround");
    EXPECT_FALSE(ground["removeGround"]["solid"]) << "the ground has given way";
    json hero = crumbleRunHero(fallen);
    EXPECT_NEAR(hero["position"][0].get<float>(), c.groundX, 1.2f) << "right under where it stood";
    EXPECT_LT(hero["position"][1].get<float>(), 1.2f) << "fell through to the floor below";

    json restored = ektest::runHeadless(c.scene, c.script, c.restored);
    ground = crumbleRunObject(restored, c.ground, "removeGround");
    EXPECT_FALSE(ground["removeGround"]["removed"]);
    EXPECT_TRUE(ground["removeGround"]["solid"]) << "solid again two seconds after it mends";
    EXPECT_FALSE(crumbleRunObject(restored, "Main Camera", "camera")["camera"]["cameraIsShaking"]);
  }
}

// Under Floor2's roof lies a chest: the hero opens it, takes the souls and jumps back out.
TEST(CrumblingGroundRunTest, TheChestUnderTheRoofIsReachedAndTheHeroGetsOut) {
  json report = ektest::runHeadless("Floor2", "ground/floor2_roof_lever_and_chest.json", 400);
  EXPECT_TRUE(crumbleRunObject(report, "AlcoveChest", "chest")["chest"]["destroyed"]) << "opened";
  json hero = crumbleRunHero(report);
  EXPECT_GE(hero["counters"]["soulsNumber"].get<int>(), 10);
  EXPECT_GT(hero["position"][0].get<float>(), -1.2f) << "out past the alcove's wall";
  EXPECT_LT(hero["position"][1].get<float>(), 1.2f);
}

// Shut in after the roof has mended, the hero strikes the lever inside: the roof crumbles again.
TEST(CrumblingGroundRunTest, TheLeverInsideTheAlcoveOpensTheRoofAgain) {
  json report = ektest::runHeadless("Floor2", "ground/floor2_inner_lever.json", 720);
  EXPECT_TRUE(crumbleRunObject(report, "AlcoveLever", "lever")["lever"]["leftPosition"]);
  json roof = crumbleRunObject(report, "AlcoveRoof", "removeGround");
  EXPECT_TRUE(roof["removeGround"]["removed"]);
  EXPECT_EQ(roof["removeGround"]["state"], "Remove");
  EXPECT_LT(crumbleRunHero(report)["position"][1].get<float>(), 1.2f) << "still inside";
}

// What the floor's small effects show: the loose roof trembles and is tinted, the glow by the
// lever pulses, and the merchant's trade hint blinks as it appears and then stays.
TEST(CrumblingGroundRunTest, TheFloorsSmallEffectsShowWhereTheyArePlaced) {
  json blinking = ektest::runHeadless("Floor2", "ground/floor2_to_the_merchant.json", 55);
  json hint = crumbleRunObject(blinking, "Hint", "alphaBlink");
  ASSERT_TRUE(hint.is_object());
  EXPECT_TRUE(hint["active"]) << "the hero stands by the merchant";
  EXPECT_TRUE(hint["alphaBlink"]["playBlinkEffect"]);
  EXPECT_LT(hint["alphaBlink"]["alpha"].get<float>(), 1);

  json settled = ektest::runHeadless("Floor2", "ground/floor2_to_the_merchant.json", 90);
  hint = crumbleRunObject(settled, "Hint", "alphaBlink");
  EXPECT_FALSE(hint["alphaBlink"]["playBlinkEffect"]);
  EXPECT_FLOAT_EQ(hint["alphaBlink"]["alpha"].get<float>(), 1);

  json glow = crumbleRunObject(settled, "RoofLeverGlow", "blink");
  EXPECT_TRUE(glow["blink"]["playBlinkEffect"]);
  EXPECT_LE(glow["blink"]["alpha"].get<float>(), 0.4f);
  json slab = crumbleRunObject(settled, "Slab", "shake");
  ASSERT_TRUE(slab.is_object());
  float jitter = slab["shake"]["offsetX"];
  EXPECT_LE(std::abs(jitter), 0.05f);
  EXPECT_GT(std::abs(jitter), 0) << "trembling";
  EXPECT_FLOAT_EQ(slab["colorize"]["flashAmount"].get<float>(), 0.35f);
}

// Two slashes break the training crate: a cloud of dust grows up from the floor among the
// shards, step by step, until it is full height.
TEST(CrumblingGroundRunTest, ABreakingCrateRaisesDustThatGrowsUp) {
  json growing = ektest::runHeadless("TrainingFloor", "ground/training_crate.json", 170);
  EXPECT_TRUE(crumbleRunObject(growing, "Crate", "combatTarget")["combatTarget"]["broken"]);
  json dust = crumbleRunObject(growing, "Dust", "growUp");
  ASSERT_TRUE(dust.is_object());
  float height = dust["growUp"]["scaleY"];
  EXPECT_GT(height, 0);
  EXPECT_LT(height, 1) << "still growing";
  json grown = ektest::runHeadless("TrainingFloor", "ground/training_crate.json", 190);
  EXPECT_FLOAT_EQ(crumbleRunObject(grown, "Dust", "growUp")["growUp"]["scaleY"].get<float>(), 1);
}

}  // namespace
