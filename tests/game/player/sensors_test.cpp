// Surface sensors and the dash checker against real colliders.

#include "game/player/sensors/dash_checker.h"
#include "game/player/sensors/dash_object.h"
#include "game/player/sensors/layer_checker.h"
#include "hero_fixture.h"

namespace {

using herotest::box;
using herotest::dashTarget;
using herotest::flatGround;
using herotest::json;

/// A body at `at` with one sensor child at local (0, 0).
json sensorHolder(const std::string& name, ek::Vec2 at, json sensorFields) {
  // The type goes in first and update() merges the caller's fields over it, so a field given under
  // the same key replaces it. Fields the caller leaves out stay absent from the scene data.
  json sensor = {{"type", "LayerChecker"}};
  sensor.update(sensorFields);
  return {{"name", name}, {"position", {at.x, at.y}}, {"children", {{{"name", "Sensor"}, {"components", {sensor}}}}}};
}

class LayerCheckerTest : public ektest::WorldFixture {
 protected:
  // Each step of the lookup is dereferenced at once, so the scene must be loaded already and the
  // name must belong to an object built by sensorHolder.
  LayerChecker* sensorOf(const std::string& holder) {
    return world->find(holder)->transform().find("Sensor")->gameObject().getComponent<LayerChecker>();
  }
};

// Only the offset follows the facing; the ray keeps its world direction.
TEST_F(LayerCheckerTest, ARaySensorFacingLeftProbesFromTheMirroredOriginAlongWorldPlusX) {
  // The ray starts 1 to the right of the holder and is 0.5 long, so it covers x from 1 to 1.5 and
  // meets RightBlock, which spans 1.2 to 1.4.
  json holder = sensorHolder("Holder", {0, 0},
                             {{"layerCheckerType", "Ray"}, {"angle", 0}, {"distance", 0.5f}, {"offset", {1, 0}},
                              {"targetLayerMask", {"Ground"}}});
  loadScene("Rays", {{"objects",
                      {holder,
                       box("LeftBlock", "Ground", {-0.7f, 0}, {0.2f, 1}),     // just right of x = -1
                       box("RightBlock", "Ground", {1.3f, 0}, {0.2f, 1})}}});  // just right of x = +1
  LayerChecker* sensor = sensorOf("Holder");
  ASSERT_TRUE(sensor->isTouching());
  EXPECT_EQ(sensor->GetCollisionObject()->name, "RightBlock");

  // Half a turn about y makes the holder face left. The ray now starts at -1 and runs to -0.5,
  // meeting LeftBlock at -0.8. Had its direction been mirrored too, it would run from -1 to -1.5
  // and miss both blocks.
  world->find("Holder")->transform().setLocalEulerAngles({0, 180, 0});
  step();
  ASSERT_TRUE(sensor->isTouching());
  EXPECT_EQ(sensor->GetCollisionObject()->name, "LeftBlock");
  // The mirroring is written into the offset field itself, so code that reads it sees the current
  // side and not the value from the scene.
  EXPECT_EQ(sensor->offset.x, -1);
  EXPECT_EQ(sensor->GetDirection(), (ek::Vec2{1, 0}));
}

TEST_F(LayerCheckerTest, NothingFoundClearsTheFindingsAndGivesMinusOneDistance) {
  // For a circle the distance is the radius: 0.5 around the origin reaches the box, which spans y
  // from 0.1 to 0.3.
  json holder = sensorHolder("Holder", {0, 0},
                             {{"layerCheckerType", "Circle"}, {"distance", 0.5f}, {"targetLayerMask", {"Ground"}}});
  loadScene("Empty", {{"objects", {holder, box("Far", "Ground", {0, 0.2f}, {0.2f, 0.2f})}}});
  LayerChecker* sensor = sensorOf("Holder");
  ASSERT_TRUE(sensor->isTouching());
  EXPECT_EQ(sensor->GetTouchingObjectTagName(), "Ground");
  EXPECT_TRUE(sensor->IsTouching(TagId::Ground));
  EXPECT_FALSE(sensor->IsTouching(TagId::Enemy));

  world->find("Far")->transform().setPosition({10, 0, 0});
  step(3);  // the physics picks the move up at its next step
  EXPECT_FALSE(sensor->isTouching());
  // Nothing from the earlier find may linger. A real distance cannot be negative, so -1 stays
  // distinct from touching at distance 0.
  EXPECT_EQ(sensor->GetCollisionObject(), nullptr);
  EXPECT_EQ(sensor->GetTouchingObjectTagName(), "");
  EXPECT_EQ(sensor->DistanceToObjectTouched(), -1);
  EXPECT_EQ(sensor->GetDirectionToTouchedObject(), (ek::Vec2{}));
}

// Each query type against one box on the Ground layer and one on another layer.
TEST_F(LayerCheckerTest, EveryQueryTypeFindsOnlyItsLayers) {
  struct Case {
    const char* type;
    json fields;
    bool touches;
  };
  // The target spans 1.3 to 1.7 to the right of its holder, the Wall box 1.0 to 1.4 above it. A
  // circle of 1.5 overlaps both and must still name the target. The ray at 90 degrees and the
  // square 3 high (reaching 1.5 up) meet only the Wall box, so they must find nothing. The square
  // 3.2 wide reaches 1.6 sideways, past the target's near edge at 1.3.
  const Case cases[] = {
      {"Ray", {{"angle", 0}, {"distance", 2}}, true},
      {"Ray", {{"angle", 90}, {"distance", 2}}, false},
      {"Circle", {{"distance", 1.5f}}, true},
      {"Circle", {{"distance", 0.5f}}, false},
      {"Square", {{"size", {3.2f, 0.5f}}}, true},
      {"Square", {{"size", {0.5f, 3}}}, false},
      {"StaticRayCast", {{"angle", 0}, {"distance", 2}}, true},
      {"AutomaticRayCast", {{"automaticRayShape", "Square"}, {"size", {3.2f, 0.5f}}, {"distance", 3}}, true},
      {"AutomaticRayCast", {{"automaticRayShape", "None"}, {"distance", 3}}, false},
  };
  json objects = json::array();
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    // A copy takes the type and the mask, so the case keeps its own fields for the failure message
    // below.
    json fields = cases[i].fields;
    fields["layerCheckerType"] = cases[i].type;
    fields["targetLayerMask"] = {"Ground"};
    // The spacing of 10 is far more than the longest reach in the table, 3, so no sensor can find
    // the target of another case.
    objects.push_back(sensorHolder("Holder" + std::to_string(i), {0, 10.0f * static_cast<float>(i + 1)}, fields));
  }
  // Each holder sits 10 units above the last, with a target of its layers to its right and
  // one of another layer above it.
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    float y = 10.0f * static_cast<float>(i + 1);
    objects.push_back(box("Target" + std::to_string(i), "Ground", {1.5f, y}, {0.4f, 0.4f}));
    objects.push_back(box("Other" + std::to_string(i), "Wall", {0, y + 1.2f}, {0.4f, 0.4f}));
  }
  loadScene("Types", {{"objects", objects}});
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    LayerChecker* sensor = sensorOf("Holder" + std::to_string(i));
    EXPECT_EQ(sensor->isTouching(), cases[i].touches) << cases[i].type << " " << cases[i].fields.dump();
    // The name is compared only where the sensor gives an object. A touching case without one is
    // judged by isTouching alone.
    if (cases[i].touches && sensor->GetCollisionObject()) {
      EXPECT_EQ(sensor->GetCollisionObject()->name, "Target" + std::to_string(i));
    }
  }
}

TEST_F(LayerCheckerTest, OnlyKeptHitsAreStored) {
  // Both holders have the same layout, 5 units apart, and differ only in the query type, so any
  // difference in the stored hit comes from the type.
  json ray = sensorHolder("RayHolder", {0, 0},
                          {{"layerCheckerType", "Ray"}, {"angle", 0}, {"distance", 2}, {"targetLayerMask", {"Ground"}}});
  json kept = sensorHolder("KeptHolder", {0, 5},
                           {{"layerCheckerType", "StaticRayCast"}, {"angle", 0}, {"distance", 2},
                            {"targetLayerMask", {"Ground"}}});
  loadScene("Hits", {{"objects",
                      {ray, kept, box("A", "Ground", {1.5f, 0}, {0.4f, 0.4f}), box("B", "Ground", {1.5f, 5}, {0.4f, 0.4f})}}});
  LayerChecker* plain = sensorOf("RayHolder");
  LayerChecker* stored = sensorOf("KeptHolder");
  ASSERT_TRUE(plain->isTouching());
  ASSERT_TRUE(stored->isTouching());
  EXPECT_EQ(plain->GetHitPoint(), (ek::Vec3{}));  // a plain ray keeps nothing
  // The hit lies on the near edge of box B: its centre at 1.5 less half its width, 0.2.
  EXPECT_NEAR(stored->GetHitPoint().x, 1.3f, 1e-3f);
  EXPECT_NEAR(stored->GetHitPoint().y, 5, 1e-3f);
  // The distance is measured to the hit 1.3 away, so a limit of 2 includes it and a limit of 1
  // does not.
  EXPECT_TRUE(stored->IsInDistance(TagId::Ground, 2));
  EXPECT_FALSE(stored->IsInDistance(TagId::Ground, 1));
}

// The dash checker on the real hero, with dash targets above it.
class DashCheckerTest : public herotest::HeroFixture {
 protected:
  DashChecker* checker() { return hero->gameObject().getComponentInChildren<DashChecker>(); }
  // Jump stays held when this returns, and a test that wants the button up must release it. The 12
  // frames are enough for the hero to have left the ground, which the tests assert before relying
  // on it.
  void jumpAndRise() {
    press("Jump");
    step(12);
  }
};

TEST_F(DashCheckerTest, AReachableTargetGivesTheGoAheadWhileAirborneAndLandingDropsIt) {
  loadFloor(json::array({flatGround(), dashTarget({0, 5})}));
  EXPECT_FALSE(checker()->canDoADash);  // standing: nothing aimed at
  jumpAndRise();
  ASSERT_FALSE(hero->playerIsOnGround);
  ASSERT_TRUE(checker()->canDoADash);
  EXPECT_EQ(checker()->currentTarget.get(), world->find("Target"));
  EXPECT_TRUE(checker()->fireFeedback->activeSelf());
  EXPECT_GT(checker()->GetDistance(), 0);

  release("Jump");
  // The frame the hero stands again, the target and the go-ahead are gone.
  while (!hero->playerIsOnGround) {
    // The checks run inside the loop, right after the step that lands the hero, so they see the
    // very first standing frame. Checking after some further steps would also pass if the target
    // were dropped late. The hero was asserted airborne above, so the loop runs at least once.
    step();
    if (hero->playerIsOnGround) {
      EXPECT_FALSE(checker()->canDoADash);
      EXPECT_FALSE(checker()->currentTarget);
      EXPECT_FALSE(checker()->fireFeedback->activeSelf());
    }
  }
}

TEST_F(DashCheckerTest, ABlockedTargetIsAimedAtButGivesNoGoAhead) {
  // The slab spans y from 3.9 to 4.1, between the rising hero and the target at 5. Aiming and
  // permission are separate results: the target is still chosen, but neither the go-ahead nor its
  // feedback follows.
  loadFloor(json::array({flatGround(), dashTarget({0, 5}), box("Slab", "Ground", {0, 4}, {3, 0.2f})}));
  jumpAndRise();
  ASSERT_FALSE(hero->playerIsOnGround);
  EXPECT_EQ(checker()->currentTarget.get(), world->find("Target"));
  EXPECT_FALSE(checker()->canDoADash);
  EXPECT_FALSE(checker()->fireFeedback->activeSelf());
}

TEST_F(DashCheckerTest, AUsedTargetIsOutOfReachForItsActivationDelay) {
  loadFloor(json::array({flatGround(), dashTarget({0, 5})}));
  jumpAndRise();
  ASSERT_TRUE(checker()->canDoADash);
  ek::GameObject* target = world->find("Target");
  // The layer has to be read before the target is used, because using it moves the target to layer
  // 0 until the delay is over.
  int ownLayer = target->layer();
  checker()->DesactivateCurrentObject();
  EXPECT_EQ(target->layer(), 0);
  EXPECT_FALSE(checker()->currentTarget);
  // The two waits bracket the delay: the target is still on layer 0 after 0.3 s and back on its
  // own layer by 0.45 s in total.
  stepSeconds(0.3);
  EXPECT_EQ(target->layer(), 0);
  stepSeconds(0.15);
  EXPECT_EQ(target->layer(), ownLayer);
}

}  // namespace
