// The view cone: the hero within range, on the side the parent faces, close to the
// horizontal; all around for 360; triggers along consecutive stretches of the line. The shape
// sensor's vision profiles: straight, vertical-only and horizontal-only distances.

#include <gtest/gtest.h>

#include "enemy_fixture.h"
#include "game/ai/perception/enemy_field_vision_controller.h"
#include "game/ai/perception/enemy_vision_profiles.h"

namespace {

using enemytest::json;

class PerceptionTest : public enemytest::EnemyFixture {
 protected:
  /// A parent at `at` (turned left when `facingLeft`) with a view cone child.
  static json cone(const std::string& name, ek::Vec2 at, bool facingLeft, json fields) {
    // The fields are passed by value, so one set can be reused for several cones without these
    // additions reaching the caller's copy.
    fields["type"] = "EnemyFieldVisionController";
    fields["active"] = true;
    fields["targetLayerMask"] = {"Player"};
    return {{"name", name},
            {"position", {at.x, at.y}},
            {"rotation", {0, facingLeft ? 180 : 0, 0}},
            {"children", {{{"name", "Cone"}, {"components", {fields}}}}}};
  }
  EnemyFieldVisionController& coneOf(const std::string& name) {
    // The results are used without a null check, so the name must belong to a parent built by
    // cone().
    return *world->find(name)->transform().find("Cone")->gameObject().getComponent<EnemyFieldVisionController>();
  }
};

TEST_F(PerceptionTest, ViewConeCases) {
  // TooSteep is about 3.6 units from the hero, within the range of 5, but sees it some 34 degrees
  // above the horizontal. Behind is level and only 3 away but faces right, so its side is what
  // rules it out.
  json narrow = {{"fieldAngle", 10}, {"frontVisionRange", 5}};
  // AllAround also stands about 3.6 units away, with the hero to its left and below, and still
  // sees it. OutOfRadius is 6 units above the hero, so the range limits the full circle too.
  json around = {{"fieldAngle", 360}, {"frontVisionRange", 5}};
  // The hero stands with its centre at (0, 1).
  loadEnemies({cone("Ahead", {-3, 1}, false, narrow), cone("TooFar", {-20, 1}, false, narrow),
               cone("TooSteep", {-3, -1}, false, narrow), cone("Behind", {3, 1}, false, narrow),
               cone("FacingIt", {3, 1}, true, narrow), cone("AllAround", {3, 3}, false, around),
               cone("OutOfRadius", {0, 7}, false, around)},
              {0, 1});
  step(3);
  struct Case {
    const char* name;
    bool inVision;
  };
  for (const Case& c : {Case{"Ahead", true}, Case{"TooFar", false}, Case{"TooSteep", false}, Case{"Behind", false},
                        Case{"FacingIt", true}, Case{"AllAround", true}, Case{"OutOfRadius", false}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(coneOf(c.name).playerIsInEnemyVision, c.inVision);
  }
  EXPECT_TRUE(coneOf("Behind").objectSpotted) << "the ray still hits; only the side is wrong";
  EXPECT_TRUE(coneOf("Ahead").playerSpottedFirstTime);
}

TEST_F(PerceptionTest, TriggersCoverConsecutiveStretchesAndNeedTheHeroInVision) {
  // The ranges follow one another: the first trigger covers 0 to 12 units and the second 12 to 24.
  // The hero is 5 units from Near and 15 from Far, so each touches a different one. Away has Far's
  // distance but faces the other way.
  json striped = {{"fieldAngle", 10},
                  {"frontVisionRange", 30},
                  {"visionTriggers", {{{"triggerRange", 12}}, {{"triggerRange", 12}}}}};
  loadEnemies({cone("Near", {-5, 1}, false, striped), cone("Far", {-15, 1}, false, striped),
               cone("Away", {-15, 1}, true, striped)},
              {0, 1});
  step(3);
  EXPECT_EQ(coneOf("Near").touching, (std::vector<bool>{true, false}));
  EXPECT_EQ(coneOf("Far").touching, (std::vector<bool>{false, true}));
  EXPECT_EQ(coneOf("Away").touching, (std::vector<bool>{false, false})) << "out of the cone";
}

TEST_F(PerceptionTest, VisionProfilesMeasureStraightAcrossOrUpAndBothAxesNeverSee) {
  using EnemyFieldVision::EnemyVisionObject;
  // A circle sensor 3 right of and 4 below the hero's centre (0, 1): 5 away in a straight line.
  json shape = {{"type", "EnemyFieldVision.EnemyFieldVisionController"},
                {"layerCheckerType", "Circle"},
                {"distance", 6},
                {"targetLayerMask", {"Player"}},
                {"enemyVisionObjects", json::array({{{"visionRange", 6}}})}};
  json sensor = {{"name", "Watcher"}, {"position", {3, -3}}, {"components", json::array({shape})}};
  loadEnemies({sensor}, {0, 1});
  // This is the class inside the EnemyFieldVision namespace, a different one from the view cone
  // controller of the same name used above.
  auto& watcher = *world->find("Watcher")->getComponent<EnemyFieldVision::EnemyFieldVisionController>();
  ASSERT_EQ(watcher.enemyVisionObjects.size(), 1u);
  struct Case {
    const char* name;
    EnemyVisionObject profile;
    bool seen;
  };
  // The first flag measures the vertical distance alone, which is 4, and the second the horizontal
  // one, which is 3. A range of 4.5 fails in a straight line and passes vertically, so the way of
  // measuring decides. With both flags set, even a range of 100 sees nothing.
  for (const Case& c : {Case{"straight, 5 within 6", {false, false, 6}, true},
                        Case{"straight, 5 beyond 4.5", {false, false, 4.5f}, false},
                        Case{"vertical only, 4 within 4.5", {true, false, 4.5f}, true},
                        Case{"horizontal only, 3 within 3.5", {false, true, 3.5f}, true},
                        Case{"horizontal only, 3 beyond 2.5", {false, true, 2.5f}, false},
                        Case{"both axes", {true, true, 100}, false}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(watcher.InVision(&c.profile), c.seen);
  }
  EXPECT_FALSE(watcher.InVision(nullptr)) << "no profile";
  // The circle now reaches 2 units while the hero's centre is 5 away. A profile with a range of
  // 100 cannot make up for that, because the sensor has to touch the hero first. The new distance
  // counts at once, without a step.
  watcher.SetDistance(2);
  EnemyVisionObject wide{false, false, 100};
  EXPECT_FALSE(watcher.InVision(&wide)) << "nothing touched, nothing seen";
}

}  // namespace
