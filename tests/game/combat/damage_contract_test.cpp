// Contact damage, shields, free damaging objects and the hit flash.

#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "combat_fixture.h"
#include "game/combat/collideable_game_object.h"
#include "game/combat/damage_deliver.h"
#include "game/combat/damage_feedback_effect.h"
#include "game/combat/shield_game_object.h"

namespace {

using combattest::json;
using combattest::receiver;
using combattest::zone;

class DamageContractTest : public combattest::CombatFixture {};

// Each case puts a victim inside the spikes from the start. A kill goes through Die in place of
// TakeDamage, so the `forceDie` case expects one death and 0 points although `damagePoints` is 3.
TEST_F(DamageContractTest, DamageDeliverHurtsOnlyListedTagsAndKillsWithForceDie) {
  struct Case {
    const char* what;
    json targetTags;
    bool forceDie;
    const char* victimTag;
    int expectPoints, expectDeaths;
  };
  const Case cases[] = {
      {"listed tag takes the points", {"Player"}, false, "Player", 3, 0},
      {"forceDie kills and ignores the points", {"Player"}, true, "Player", 0, 1},
      {"an unlisted tag is ignored", {"Player"}, false, "Enemy", 0, 0},
      {"an empty list never hurts", json::array(), false, "Player", 0, 0},
      {"several tags", {"Enemy", "Player"}, false, "Enemy", 3, 0},
  };
  for (const Case& c : cases) {
    // Every case loads its own scene, so the counters start from zero and no rest of the collider
    // carries over.
    load({zone("Spikes", {0, 0}, {2, 2},
               {{"type", "DamageDeliver"}, {"targetTags", c.targetTags}, {"forceDie", c.forceDie}, {"damagePoints", 3}}),
          receiver("Victim", c.victimTag, {0, 0})});
    // A few steps are enough for the touch and too short for a second one, so a hit gives 3 points
    // and not 6.
    step(3);
    EXPECT_EQ(counter("Victim").points, c.expectPoints) << c.what;
    EXPECT_EQ(counter("Victim").deaths, c.expectDeaths) << c.what;
  }
}

// The collider rests 0.4 s after a hit: an object that stays inside is hit once per rest.
TEST_F(DamageContractTest, DamageDeliverRearmsAfterItsRest) {
  // No `targetTags` are given: the component's default already covers the "Player" tag. The hero
  // never moves, so a second hit can only come from the collider switching back on.
  load({zone("Spikes", {0, 0}, {2, 2}, {{"type", "DamageDeliver"}, {"damagePoints", 5}}),
        receiver("Hero", "Player", {0, 0})});
  step(2);
  EXPECT_EQ(counter("Hero").hits, 1);
  stepSeconds(0.3);
  EXPECT_EQ(counter("Hero").hits, 1) << "touching again within the rest does nothing";
  // About 0.5 s after the hit, past the rest of 0.4 s but well before a third hit could fall due.
  stepSeconds(0.2);
  EXPECT_EQ(counter("Hero").hits, 2) << "back on after 0.4 s, the overlap is a new touch";
}

TEST_F(DamageContractTest, AnActiveShieldAbsorbsOneHitPerWindow) {
  load({{{"name", "Shield"},
         {"components", {{{"type", "ShieldGameObject"}, {"impactEffect", "Spark"}}}},
         {"children", {{{"name", "Spark"}, {"active", false}}}}}});
  auto& shield = component<ShieldGameObject>("Shield");
  ek::GameObject* spark = shield.impactEffect.get();
  ASSERT_NE(spark, nullptr);

  shield.TakeDamage(10);
  EXPECT_TRUE(shield.receivingDamage);
  EXPECT_TRUE(spark->activeSelf());
  // Switched off by hand, since an effect that is still showing could not tell whether the next
  // hit started it again.
  spark->setActive(false);
  stepSeconds(0.2);
  shield.TakeDamage(10);
  EXPECT_FALSE(spark->activeSelf()) << "a second hit within 0.3 s is ignored";
  // Now 0.35 s after the absorbed hit, so the window of 0.3 s has closed.
  stepSeconds(0.15);
  EXPECT_FALSE(shield.receivingDamage);
  shield.TakeDamage(10);
  EXPECT_TRUE(spark->activeSelf()) << "after the window the next hit is absorbed again";

  // Lets the window of the last hit run out first. Otherwise `receivingDamage` would still be true
  // from that hit and the checks below would say nothing about the inactive shield.
  stepSeconds(0.4);
  spark->setActive(false);
  shield.Desactivate();
  shield.TakeDamage(10);
  EXPECT_FALSE(shield.receivingDamage);
  EXPECT_FALSE(spark->activeSelf()) << "an inactive shield does nothing";
}

// A projectile-like object that records the order of its hooks.
class Bolt : public CombatSystem2D::CollideableGameObject {
  EK_COMPONENT(Bolt)

 public:
  std::string calls;

 protected:
  // The hooks write their names in the order they are called, so one string comparison checks both
  // which hooks ran and their sequence. "done" has no space after it because it is expected last.
  void OnTargetHit() override { calls += "hit "; }
  void OnBeginApplyDamage() override { calls += "begin "; }
  void OnEndApplyDamage() override { calls += "end "; }
  void OnEndTargetHit() override { calls += "done"; }
};

TEST_F(DamageContractTest, CollideableObjectsHitWallsAndReceiversAlike) {
  // The type and the effect's template must be registered before a scene that uses them is loaded
  // and the bolt hits something.
  world->registry().add<Bolt>();
  world->data().addTemplate("Effects/TestImpact", {{"name", "Impact"}});
  // A target counts if its layer or its tag is listed. The first case matches by the layer
  // "Enemy", the second by the tag "Wall".
  json bolt = {{"type", "Bolt"},
               {"impactEffect", "Effects/TestImpact"},
               {"damagePoints", 7},
               {"targetLayerMask", json::array({"Enemy"})},
               {"targetTags", {"Wall"}}};
  struct Case {
    const char* what;
    json target;
    std::string expectCalls;
    int expectPoints;
  };
  const Case cases[] = {
      {"a receiver on a target layer", receiver("Target", "Untagged", {0, 0}), "hit begin end done", 7},
      {"a wall by tag, nothing to damage", receiver("Target", "Wall", {0, 0}, false), "hit done", 0},
  };
  for (const Case& c : cases) {
    json target = c.target;
    // The builder puts everything on the "Enemy" layer, which is a target layer. Moving the wall
    // to "Ground" leaves its tag as the one reason for the hit.
    if (c.expectPoints == 0) target["layer"] = "Ground";
    load({zone("Bolt", {0, 0}, {0.5f, 0.5f}, bolt), target});
    auto& b = component<Bolt>("Bolt");
    ASSERT_TRUE(stepUntil([&] { return b.hitted; }, 0.2)) << c.what;
    EXPECT_EQ(b.calls, c.expectCalls) << c.what;
    // `appliedDamage` is set for the wall too, although the begin and end hooks are skipped there.
    EXPECT_TRUE(b.hitted && b.appliedDamage) << c.what;
    EXPECT_NE(world->find("Impact"), nullptr) << c.what << ": the impact effect appears either way";
    // The wall carries no receiver, so there is no counter to look up in that case.
    if (c.expectPoints) {
      EXPECT_EQ(counter("Target").points, c.expectPoints) << c.what;
    }
  }
  // Held harmless: no hit at all.
  bolt["canApplyDamage"] = false;
  load({zone("Bolt", {0, 0}, {0.5f, 0.5f}, bolt), receiver("Target", "Untagged", {0, 0})});
  step(2);
  EXPECT_EQ(component<Bolt>("Bolt").calls, "");
  EXPECT_EQ(counter("Target").hits, 0);
}

TEST_F(DamageContractTest, HitFlashBlinksAndTimedBlinksAreNotExtended) {
  load({{{"name", "Dummy"},
         {"components", {{{"type", "SpriteRenderer"}}, {{"type", "DamageFeedbackEffect"}, {"minAmount", 0.5}}}}}});
  auto& flash = component<CombatSystem2D::DamageFeedbackEffect>("Dummy");

  flash.PlayDamageEffect();
  EXPECT_FLOAT_EQ(flash.flashAmount(), 1);
  stepSeconds(0.32);
  EXPECT_FLOAT_EQ(flash.flashAmount(), 0);

  // Endless blink: the cosine's positive half, minAmount in its negative half, until stopped.
  flash.PlayBlinkDamageEffect();
  int atMinimum = 0;
  for (int i = 0; i < 60; ++i) {
    step();
    EXPECT_GE(flash.flashAmount(), 0.0f);
    EXPECT_LE(flash.flashAmount(), 1.0f);
    // Comparing for equality works because the amount is set to `minAmount` itself in the negative
    // half, and 0.5 has an exact float value.
    atMinimum += flash.flashAmount() == 0.5f;
  }
  EXPECT_GT(atMinimum, 10);
  flash.StopBlinkDamageEffect();
  step(2);
  EXPECT_FLOAT_EQ(flash.flashAmount(), 0);

  // A timed blink called again while running neither restarts nor extends it.
  flash.PlayBlinkDamageEffect(0.2f);
  stepSeconds(0.1);
  flash.PlayBlinkDamageEffect(0.2f);
  // 0.25 s after the first call. A blink restarted by the second call would run until 0.3 s and
  // still be on here.
  stepSeconds(0.15);
  EXPECT_FALSE(flash.playBlinkEffect);
  step(2);
  EXPECT_FLOAT_EQ(flash.flashAmount(), 0);
}

}  // namespace
