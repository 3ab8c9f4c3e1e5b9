// The hero's sword and the enemies' melee weapon: when the hit zone is open and whom it hurts.

#include "combat_fixture.h"
#include "game/combat/combat_meele_game_object.h"
#include "game/combat/sword_controller.h"

namespace {

using combattest::json;
using combattest::receiver;
using combattest::zone;

class MeleeTest : public combattest::CombatFixture {};

TEST_F(MeleeTest, SwordOpensAfterTheDelayForTheWindow) {
  load({zone("Sword", {0, 0}, {1, 1}, {{"type", "SwordController"}})});
  auto& sword = component<SwordController>("Sword");
  EXPECT_FALSE(sword.zoneOpen()) << "closed from creation";
  sword.Attack(0.1f, 0.2f);
  stepSeconds(0.08);
  EXPECT_FALSE(sword.zoneOpen());
  stepSeconds(0.05);
  EXPECT_TRUE(sword.zoneOpen());
  stepSeconds(0.2);
  EXPECT_FALSE(sword.zoneOpen()) << "closed 0.3 s after the call";
}

TEST_F(MeleeTest, SwordHurtsItsTargetTagAndDestructiblesOnly) {
  // The sword reaches from -1.5 to 1.5, so all three bodies touch it and only their tags decide.
  // The barrel is hurt although `targetTag` names just "Enemy".
  load({zone("Sword", {0, 0}, {3, 1}, {{"type", "SwordController"}, {"targetTag", "Enemy"}, {"damagePoints", 10}}),
        receiver("Skeleton", "Enemy", {-1, 0}), receiver("Barrel", "Destructible", {0, 0}),
        receiver("Friend", "Player", {1, 0})});
  component<SwordController>("Sword").Attack(0.1f, 0.2f);
  stepSeconds(0.6);
  EXPECT_EQ(counter("Skeleton").points, 10);
  EXPECT_EQ(counter("Barrel").points, 10);
  EXPECT_EQ(counter("Friend").points, 0);
}

// The weapon picks its targets by layer, and the shared builder puts every receiver on "Enemy".
// That is why it hurts bodies tagged "Player" here.
json enemyWeapon(bool forever) {
  return {{"type", "CombatMeeleGameObject"},
          {"targetLayerMask", json::array({"Enemy"})},
          {"damagePoints", 4},
          {"forceEnableForever", forever}};
}

TEST_F(MeleeTest, EnemySwingDamagesOnlyTheFirstReceiverTouched) {
  load({zone("Claw", {0, 0}, {3, 1}, enemyWeapon(false)), receiver("HeroA", "Player", {-1, 0}),
        receiver("HeroB", "Player", {1, 0})});
  auto& claw = component<CombatSystem2D::CombatMeeleGameObject>("Claw");
  EXPECT_FALSE(claw.zoneOpen());
  claw.Attack(0.1f, 0.3f);
  stepSeconds(0.6);
  // The two hits are added up because both bodies overlap the zone at once and it is not fixed
  // which of them is touched first.
  EXPECT_EQ(counter("HeroA").hits + counter("HeroB").hits, 1);
  EXPECT_FALSE(claw.zoneOpen());
  claw.Attack(0.1f, 0.3f);
  stepSeconds(0.6);
  EXPECT_EQ(counter("HeroA").hits + counter("HeroB").hits, 2) << "a new swing may hit again";
}

TEST_F(MeleeTest, ForceEnableForeverStaysOpenAndHitsEveryTouch) {
  load({zone("Blade", {0, 0}, {3, 1}, enemyWeapon(true)), receiver("HeroA", "Player", {-1, 0}),
        receiver("HeroB", "Player", {1, 0})});
  auto& blade = component<CombatSystem2D::CombatMeeleGameObject>("Blade");
  // No attack has been called yet, so these hits come from the zone being open from the start, and
  // both receivers are hit instead of just the first.
  step(2);
  EXPECT_TRUE(blade.zoneOpen()) << "open from creation";
  EXPECT_EQ(counter("HeroA").hits, 1);
  EXPECT_EQ(counter("HeroB").hits, 1);
  blade.StopAttack();
  stepSeconds(0.1);
  EXPECT_TRUE(blade.zoneOpen()) << "StopAttack cannot close it";
  // With no delay the window ends after 0.1 s, and its end closes the zone even though
  // `forceEnableForever` is set.
  blade.Attack(0, 0.1f);
  stepSeconds(0.2);
  EXPECT_FALSE(blade.zoneOpen()) << "a delayed attack still closes it at the end of its window";
  blade.ForceDisable();
  EXPECT_FALSE(blade.zoneOpen());
}

}  // namespace
