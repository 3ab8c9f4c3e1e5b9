// Hazards and breakables: a laser stopped by the first wall with its damage only at the hit
// point, a chain saw a lever switches off, props that shatter and spill, a chandelier that
// takes three hits, a tracking turret inside its limits, and the lava tank's two balls.

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/combat/i_damage_reporter.h"
#include "game/world/hazards/breakables.h"
#include "game/world/hazards/chain_saw_controller.h"
#include "game/world/hazards/lava.h"
#include "game/world/hazards/laser_controller.h"
#include "game/world/hazards/turrets.h"
#include "game/world/auto_destroy.h"
#include "game/world/lever_controller.h"
#include "support/world_fixture.h"

namespace {

using nlohmann::json;

/// Counts the hits a stand-in for the hero takes.
class HitCounter : public ek::Component, public CombatSystem2D::IDamageReporter {
  EK_COMPONENT(HitCounter)
 public:
  int hits = 0;
  void TakeDamage(int) override { ++hits; }
  void Die() override {}
};

/// A still body tagged "Player" at `at`.
json standIn(const std::string& name, ek::Vec2 at) {
  // Without gravity the dynamic body stays where it is put. The box reaches 0.2 to each side of
  // the centre, which decides what it touches.
  return {{"name", name},
          {"tag", "Player"},
          {"layer", "Player"},
          {"position", {at.x, at.y}},
          {"components",
           {{{"type", "RigidBody2D"}, {"bodyType", "Dynamic"}, {"gravityScale", 0}},
            {{"type", "BoxCollider2D"}, {"size", {0.4, 0.4}}}}}};
}

json wallAt(const std::string& name, float x) {
  // The box is 1 wide and 4 high around y = 1, so a wall at x = 5 has its left face at 4.5 and
  // covers heights -1 to 3.
  return {{"name", name},
          {"tag", "Ground"},
          {"layer", "Wall"},
          {"position", {x, 1}},
          {"components", {{{"type", "RigidBody2D"}, {"bodyType", "Static"}}, {{"type", "BoxCollider2D"}, {"size", {1, 4}}}}}};
}

/// A damage object: a trigger that hurts "Player" by touch.
json damageZone(const std::string& name, ek::Vec2 at, bool active = true) {
  // Being a trigger, it touches without pushing, and a kinematic body can be moved by the
  // mechanism that owns it.
  return {{"name", name},
          {"layer", "Hazard"},
          {"active", active},
          {"position", {at.x, at.y}},
          {"components",
           {{{"type", "RigidBody2D"}, {"bodyType", "Kinematic"}},
            {{"type", "BoxCollider2D"}, {"size", {0.4, 0.4}}, {"isTrigger", true}},
            {{"type", "DamageDeliver"}, {"damagePoints", 5}}}}};
}

class HazardsTest : public ektest::WorldFixture {
 protected:
  // The counter is not in the scene data, so it is added after loadScene and before the first
  // step, or early hits would be missed. The named object must exist.
  HitCounter* counter(const std::string& name) { return world->find(name)->addComponent<HitCounter>(); }
  ek::Vec2 at(const std::string& name) { return world->find(name)->transform().position().xy(); }
};

TEST_F(HazardsTest, ALaserStopsAtTheFirstWallAndHurtsOnlyWhereItHits) {
  json laser = {{"name", "Laser"},
                {"position", {0, 1}},
                {"components",
                 {{{"type", "LaserController"}, {"distance", 20}, {"targetMask", {"Wall"}}, {"impact", "/Impact"},
                   {"spriteHolder", "Beam"}}}},
                {"children", {{{"name", "Beam"}, {"components", {{{"type", "SpriteRenderer"}, {"size", {0.5, 0.1}}}}}}}}};
  loadScene("Laser", {{"objects",
                       {laser, damageZone("Impact", {0, 1}), wallAt("Near", 5), wallAt("Far", 9), standIn("AtTheWall", {4.3f, 1}),
                        standIn("InTheBeam", {2, 1})}}});
  HitCounter* atWall = counter("AtTheWall");
  HitCounter* inBeam = counter("InTheBeam");
  step(5);
  EXPECT_NEAR(at("Impact").x, 4.5f, 1e-3f) << "on the near wall's face";
  EXPECT_NEAR(world->find("Beam")->transform().localScale().x, 4.5f * 2, 1e-3f);
  // Five steps are too few for the damage to re-arm, so lasting contact still counts as one hit.
  EXPECT_EQ(atWall->hits, 1);
  EXPECT_EQ(inBeam->hits, 0) << "the beam itself does not hurt";

  world->destroy(world->find("Near"));
  step(3);
  EXPECT_NEAR(at("Impact").x, 8.5f, 1e-3f) << "now the far wall";
  world->destroy(world->find("Far"));
  step(3);
  // The scale stays at 8.5 / 0.5 = 17. A beam drawn out to its full distance of 20 would have a
  // scale of 40.
  EXPECT_NEAR(world->find("Beam")->transform().localScale().x, 8.5f * 2, 1e-3f) << "hitting nothing keeps the last length";
}

TEST_F(HazardsTest, AChainSawSwitchedOffByItsLeverNoLongerHurts) {
  json saw = {{"name", "Saw"},
              {"components", {{{"type", "ChainSawController"}, {"damage", "/SawTeeth"}, {"chainSawState", "TurnOn"}}}}};
  json lever = {{"name", "Lever"},
                {"components", {{{"type", "LeverController"}, {"mechanisms", {"/Saw"}}, {"leftPosition", true}}}}};
  // The teeth and the victim share a position, so they overlap from the start and further hits
  // come from re-arming alone, not from new contact.
  loadScene("Saw", {{"objects", {saw, lever, damageZone("SawTeeth", {0, 0}), standIn("Victim", {0, 0})}}});
  HitCounter* victim = counter("Victim");
  ek::GameObject* teeth = world->find("SawTeeth");
  stepSeconds(1);
  EXPECT_GE(victim->hits, 2) << "hurts again each time the damage re-arms";
  world->find("Lever")->getComponent<LeverController>()->MoveLever();
  stepSeconds(1.1);
  auto* chainSaw = world->find("Saw")->getComponent<ChainSawController>();
  EXPECT_EQ(chainSaw->chainSawState, ChainSawState::TurnOff);
  EXPECT_FALSE(teeth->activeSelf());
  // The count is taken once the saw is off, so a hit landed while it was still stopping does not
  // fail the test.
  int hits = victim->hits;
  stepSeconds(1);
  EXPECT_EQ(victim->hits, hits);
  chainSaw->LeverIsInLeftState();
  EXPECT_EQ(chainSaw->chainSawState, ChainSawState::TurnOff) << "pulled left again: nothing";
  // From the off state this brings the teeth back within the call itself, with no step in between.
  chainSaw->LeverIsInRightState();
  EXPECT_TRUE(teeth->activeSelf());
}

TEST_F(HazardsTest, APropHitOnceShattersAndSpillsAtMostItsCollectables) {
  json objects = json::array();
  // Whether a prop spills is left to chance, so one prop proves nothing. With 24 the test can ask
  // for at least one spill and fewer than 12.
  const int props = 24;
  for (int i = 0; i < props; ++i) {
    std::string name = "Vase" + std::to_string(i);
    objects.push_back({{"name", name},
                       {"position", {3 * i, 0}},
                       {"components",
                        {{{"type", "PropContainerController"}, {"propParts", {"Shard"}}, {"spriteHolder", "Picture"},
                          {"collectables", {"World/VehicleExplosion"}}, {"maxObjectsToGive", 10}}}},
                       {"children",
                        {{{"name", "Picture"}},
                         {{"name", "Shard"}, {"active", false},
                          {"components", {{{"type", "RigidBody2D"}, {"gravityScale", 0}}, {{"type", "BoxCollider2D"}, {"size", {0.2, 0.2}}}}}}}}});
  }
  loadScene("Props", {{"objects", objects}});
  // Spilled objects are recognised by their AutoDestroy component, so nothing else in the scene
  // may carry one.
  auto spilled = [&] { return world->findObjectsOfType<AutoDestroy>().size(); };
  int spills = 0;
  for (int i = 0; i < props; ++i) {
    std::string name = "Vase" + std::to_string(i);
    // Earlier spills may still be lying about, so the count is taken afresh before each hit. With
    // 9 before and 17 after, this prop gave 8.
    std::size_t before = spilled();
    world->find(name)->getComponent<PropContainerController>()->TakeDamage(1);
    step();
    EXPECT_EQ(world->find(name), nullptr) << name << " broke at the first hit";
    std::size_t given = spilled() - before;
    // A prop gives either nothing or 7 to 10 objects, where 10 is the maxObjectsToGive set above.
    EXPECT_TRUE(given == 0 || (given >= 7 && given <= 10)) << name << " gave " << given;
    spills += given > 0;
  }
  EXPECT_GT(spills, 0) << "some props spill";
  EXPECT_LT(spills, props / 2) << "most do not";
  // All the shards have the same name and any of them will do. Each began as an inactive child of
  // its vase, so finding one without a parent shows it was detached before the vase went.
  ek::GameObject* shard = world->find("Shard");
  ASSERT_NE(shard, nullptr);
  EXPECT_EQ(shard->transform().parent(), nullptr) << "debris flies off on its own";
  // The shard's gravity scale is 0, so falling cannot explain a vertical speed: it has to come
  // from the break.
  EXPECT_NE(shard->getComponent<ek::RigidBody2D>()->velocity().y, 0);
}

TEST_F(HazardsTest, AChandelierWithThreeHealthBreaksOnTheThirdHitOrTouch) {
  loadScene("Chandelier", {{"objects",
                            {{{"name", "Chandelier"},
                              {"position", {0, 0}},
                              {"components",
                               {{{"type", "RigidBody2D"}, {"bodyType", "Static"}},
                                {{"type", "BoxCollider2D"}, {"size", {1, 1}}, {"isTrigger", true}},
                                {{"type", "LightsController"}, {"health", 3}, {"canFall", true}}}}},
                             standIn("Hero", {5, 0})}}});
  auto* chandelier = world->find("Chandelier")->getComponent<LightsController>();
  chandelier->TakeDamage(50);
  chandelier->TakeDamage(1);
  // A step gives a pending destruction time to happen, so the check would notice a chandelier that
  // broke too early.
  step();
  ASSERT_NE(world->find("Chandelier"), nullptr) << "two hits, whatever their damage";
  // The body starts at x = 5, clear of the 1 by 1 trigger, and is moved onto its centre. The next
  // steps let physics report the touch and the object be removed.
  world->find("Hero")->getComponent<ek::RigidBody2D>()->setPosition({0, 0});
  step(3);
  EXPECT_EQ(world->find("Chandelier"), nullptr) << "the hero's touch was the third";
}

TEST_F(HazardsTest, ATrackingTurretWaitsItsFirstSecondAndNeverTurnsPastItsLimits) {
  loadScene("Turret", {{"objects",
                        {{{"name", "Turret"},
                          {"rotation", {0, 0, 270}},
                          {"components", {{{"type", "TurretPlayerChaser"}, {"speed", 5}, {"minRotatation", 200}, {"maxRotatation", 340}}}}},
                         {{"name", "Hero"}, {"template", "Hero/Hero"}, {"position", {5, 0.5}}},
                         {{"name", "Ground"}, {"tag", "Ground"}, {"layer", "Ground"}, {"position", {0, -0.5}},
                          {"components", {{{"type", "RigidBody2D"}, {"bodyType", "Static"}}, {{"type", "BoxCollider2D"}, {"size", {30, 1}}}}}}}}});
  // The loaded angle of 270 lies midway between the limits 200 and 340, so the turret has 70
  // degrees to turn either way.
  ek::Transform& turret = world->find("Turret")->transform();
  stepSeconds(0.9);
  EXPECT_NEAR(turret.eulerAngles().z, 270, 1e-3f) << "still during its first second";
  stepSeconds(2);
  EXPECT_NEAR(turret.eulerAngles().z, 340, 1) << "the hero is up and to the right: held at the limit";
  auto* hero = world->find("Hero");
  // The mirrored position asks for a turn the other way, which ends at the lower limit.
  hero->getComponent<ek::RigidBody2D>()->setPosition({-5, 0.5f});
  stepSeconds(2);
  EXPECT_NEAR(turret.eulerAngles().z, 200, 1);
  world->find("Turret")->getComponent<TurretPlayerChaser>()->GameRestarted();
  // The restart puts the loaded angle back at once: no step runs between the call and the check.
  EXPECT_NEAR(turret.eulerAngles().z, 270, 1e-3f);
}

TEST_F(HazardsTest, TheLavaTankAlternatesItsTwoBallsForEver) {
  auto ball = [](const std::string& name, float x) {
    return json{{"name", name}, {"position", {x, 0}}, {"components", {{{"type", "LavaBallController"}, {"maxDistance", 10}, {"upSpeed", 1}, {"downSpeed", 1.5}}}}};
  };
  loadScene("Lava", {{"objects",
                      {ball("Ball1", 0), ball("Ball2", 2),
                       {{"name", "Tank"}, {"components", {{{"type", "LavaTankController"}, {"lavaBall1", "/Ball1"}, {"lavaBall2", "/Ball2"}}}}}}}});
  // Which ball is in the air, frame by frame.
  std::string flights;
  for (int i = 0; i < 60 * 6; ++i) {
    step();
    // The first ball is tested first, so if both were up the frame would read as 1. Heights up to
    // 0.05 count as resting.
    char now = at("Ball1").y > 0.05f ? '1' : at("Ball2").y > 0.05f ? '2' : '-';
    // A character is added only when the state changes, so 1, 1, -, -, 2 becomes 1-2.
    if (flights.empty() || flights.back() != now) flights += now;
  }
  // The dash between the digits is what shows that one ball lands before the other rises; a direct
  // handover would read 12. A record that is too short fails as well.
  EXPECT_EQ(flights.substr(0, 7), "1-2-1-2") << flights;
  // Any height from 0 up is turned into 0 and passes, so only a negative one is measured: -0.01
  // fails.
  EXPECT_NEAR(at("Ball1").y >= 0 ? 0 : at("Ball1").y, 0, 1e-4f) << "never sinks below its start";
}

}  // namespace
