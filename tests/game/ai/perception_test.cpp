// The view cone: the hero within range, on the side the parent faces, close to the
// horizontal; all around for 360; triggers along consecutive stretches of the line.

#include <gtest/gtest.h>

#include "enemy_fixture.h"
#include "game/ai/perception/enemy_field_vision_controller.h"

namespace {

using enemytest::json;

class PerceptionTest : public enemytest::EnemyFixture {
 protected:
  /// A parent at `at` (turned left when `facingLeft`) with a view cone child.
  static json cone(const std::string& name, ek::Vec2 at, bool facingLeft, json fields) {
    fields["type"] = "EnemyFieldVisionController";
    fields["active"] = true;
    fields["targetLayerMask"] = {"Player"};
    return {{"name", name},
            {"position", {at.x, at.y}},
            {"rotation", {0, facingLeft ? 180 : 0, 0}},
            {"children", {{{"name", "Cone"}, {"components", {fields}}}}}};
  }
  EnemyFieldVisionController& coneOf(const std::string& name) {
    return *world->find(name)->transform().find("Cone")->gameObject().getComponent<EnemyFieldVisionController>();
  }
};

TEST_F(PerceptionTest, ViewConeCases) {
  json narrow = {{"fieldAngle", 10}, {"frontVisionRange", 5}};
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

}  // namespace
