// Souls, hearts and chests as a player meets them: a soul waits until the hero is near, then
// flies to it and is absorbed once; a heart that has landed lies still and is taken at once;
// a chest opens on the first hit and gives most of its rewards, one every 0.2 s.

#include <gtest/gtest.h>

#include "engine/physics/rigid_body_2d.h"
#include "game/flow/state_reporters.h"
#include "game/pickups/chest_controller.h"
#include "game/pickups/pick_ups.h"
#include "game/pickups/soul_controller.h"
#include "support/world_fixture.h"

namespace {

/// Stands in for the hero: counts the souls that reach it.
class SoulCounter : public ek::Component, public ISoulReporter {
  EK_COMPONENT(SoulCounter)

 public:
  int souls = 0;
  // Each soul adds ten, so a total of 10 means exactly one call and 20 would mean that a soul was
  // absorbed twice.
  void OnReceiveSoul() override { souls += 10; }
};

class PickUpsTest : public ektest::WorldFixture {
 protected:
  // Registered before any scene is loaded, because the hero in loadFloor names this component.
  PickUpsTest() { world->registry().add<SoulCounter>(); }

  // Loads a floor and a hero, then the objects a test adds. The ground box is centred at y -0.5
  // and 1 high, so its top is at y 0, and it reaches from x -40 to 40. The hero is 1.6 high with
  // its centre at y 1, so it starts 0.2 above the floor.
  void loadFloor(nlohmann::json extra) {
    nlohmann::json objects = {
        {{"name", "Ground"},
         {"tag", "Ground"},
         {"layer", "Ground"},
         {"position", {0, -0.5}},
         {"components", {{{"type", "BoxCollider2D"}, {"size", {80, 1}}}}}},
        {{"name", "Hero"},
         {"tag", "Player"},
         {"layer", "Player"},
         {"position", {0, 1}},
         {"components",
          {{{"type", "RigidBody2D"}},
           {{"type", "BoxCollider2D"}, {"size", {0.8, 1.6}}},
           {{"type", "SoulCounter"}}}}}};
    for (auto& o : extra) objects.push_back(o);
    loadScene("Pickups", {{"objects", objects}});
  }
  ek::GameObject& object(const std::string& name) { return *world->find(name); }
  SoulCounter& hero() { return *object("Hero").getComponent<SoulCounter>(); }
  // Moves the physics body rather than the transform, and always to y 1, just above the floor.
  void moveHero(float x) { object("Hero").getComponent<ek::RigidBody2D>()->setPosition({x, 1}); }
  // Counts exact name matches. Objects already marked as destroyed may still be in the list, so
  // they are left out.
  int count(const std::string& name) {
    int n = 0;
    for (const auto& o : world->objects()) n += !o->isDestroyed() && o->name == name;
    return n;
  }
};

TEST_F(PickUpsTest, ASoulWaitsForTheHeroToComeNearThenFliesToItAndIsAbsorbedOnce) {
  loadFloor({});
  // Twelve units from the hero at x 0, and so out of the soul's reach until the hero moves to x 3,
  // which leaves 9.
  ek::GameObject* soul = world->instantiate("Soul/Soul", {12, 1.5f, 0});
  ASSERT_NE(soul, nullptr);
  auto* controller = soul->getComponent<SoulController>();
  controller->ActivateOnWorld();
  EXPECT_FALSE(controller->active) << "a released soul rests first";
  stepSeconds(2.1);
  ASSERT_TRUE(controller->active) << "and is active after at most delayActivationMax seconds";

  float restingX = soul->transform().position().x;
  // A full second with the soul active but unmoved shows that it is the distance that holds it,
  // not the rest period.
  stepSeconds(1);
  EXPECT_FLOAT_EQ(soul->transform().position().x, restingX) << "the hero is more than 10 units away";
  EXPECT_EQ(hero().souls, 0);

  moveHero(3);  // now within 10 units
  ASSERT_TRUE(stepUntil([&] { return hero().souls > 0; }, 3));
  // A few more frames give a second absorption the chance to show before the total is checked.
  step(5);
  EXPECT_EQ(hero().souls, 10) << "one soul, ten souls, absorbed once";
  EXPECT_EQ(count("Soul"), 0);
}

TEST_F(PickUpsTest, ASoulWaitsWhileTheHeroIsDeadAndFliesOnceItIsBack) {
  loadFloor({});
  // Only four units away, so the hero's death is the one thing that keeps this soul from flying.
  ek::GameObject* soul = world->instantiate("Soul/Soul", {4, 1, 0});
  ASSERT_NE(soul, nullptr);
  soul->getComponent<SoulController>()->ActivateOnWorld();
  world->broadcast<IPlayerStateReporter>([](IPlayerStateReporter& r) { r.OnPlayerDead(); }, "OnPlayerDead");
  // Three seconds is longer than the 2.1 s within which the test above expects a soul to become
  // active, so the rest period cannot explain the wait.
  stepSeconds(3);
  EXPECT_EQ(hero().souls, 0) << "no soul flies to a dead hero";
  EXPECT_EQ(count("Soul"), 1);

  world->broadcast<IPlayerStateReporter>([](IPlayerStateReporter& r) { r.OnPlayerReborn(); }, "OnPlayerReborn");
  EXPECT_TRUE(stepUntil([&] { return hero().souls > 0; }, 3));
}

TEST_F(PickUpsTest, AHeartLandsLiesStillAndIsTakenByTheHeroOnly) {
  loadFloor({});
  // Dropped from y 3 and six units to the side of the hero, so it can land without being touched
  // by it.
  ek::GameObject* heart = world->instantiate("PowerUps/PickUps/Heart", {6, 3, 0});
  ASSERT_NE(heart, nullptr);
  auto* pickUp = heart->getComponent<CombatSystem2D::HeartPickUpController>();
  EXPECT_FALSE(pickUp->powerUpCanBeTaken) << "locked out for the template's delay";
  stepSeconds(2);
  auto* body = heart->getComponent<ek::RigidBody2D>();
  EXPECT_TRUE(body->isKinematic()) << "landed";
  // The floor's top is at y 0, so the heart's centre comes to rest about 0.25 above it.
  EXPECT_NEAR(heart->transform().position().y, 0.25f, 0.05f);
  EXPECT_TRUE(pickUp->powerUpCanBeTaken);

  // The heart has been resting on the ground and may already be taken, so contact with the floor
  // alone must not use it up.
  EXPECT_EQ(count("Heart"), 1) << "nobody but the hero takes it";

  moveHero(6);
  EXPECT_TRUE(stepUntil([&] { return count("Heart") == 0; }, 0.2)) << "a heart disappears at once when taken";
}

TEST_F(PickUpsTest, AChestOpensOnTheFirstHitAndGivesMostOfItsRewardsAFifthOfASecondApart) {
  // The plain token is registered first, because the chest's "collectables" refer to it by this
  // template name.
  world->data().addTemplate("Test/Token", {{"name", "Token"},
                                           {"layer", "Pickup"},
                                           {"components", {{{"type", "RigidBody2D"}}, {{"type", "CircleCollider2D"}, {"radius", 0.2}}}}});
  loadFloor({{{"name", "Chest"},
              {"template", "Pickups/Chest"},
              {"position", {20, 0.45}},
              {"fields", {{"ChestController", {{"collectables", {"Test/Token"}}, {"maxObjectsToGive", 10}}}}}}});
  auto* chest = object("Chest").getComponent<ChestController>();
  chest->TakeDamage(1);
  EXPECT_TRUE(chest->destroyed);
  // The opened chest also changes its tag, so code that looks objects up by tag no longer finds it
  // under the old one.
  EXPECT_EQ(object("Chest").tag, "InactiveEnemy");
  EXPECT_EQ(count("Token"), 1) << "the first reward flies out at once";
  stepSeconds(0.15);
  EXPECT_EQ(count("Token"), 1);
  // Now 0.25 s have passed since the hit: past the second reward at 0.2 s, but before a third at
  // 0.4 s.
  stepSeconds(0.1);
  EXPECT_EQ(count("Token"), 2) << "the next one 0.2 s later";

  chest->TakeDamage(1);  // an open chest gives nothing more
  // Ten rewards at 0.2 s apart would be finished after 1.8 s, so three seconds is enough for all
  // of them.
  stepSeconds(3);
  // The number given is not fixed, so the test accepts a range: at least 7, and no more than the
  // 10 set as maxObjectsToGive, even after the second hit.
  EXPECT_GE(count("Token"), 7);
  EXPECT_LE(count("Token"), 10);
}

}  // namespace
