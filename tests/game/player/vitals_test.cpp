// The hero's counters as a new game loads them, the SP setter's rules and the SP refill.

#include "game/persistence/save_system.h"
#include "hero_fixture.h"

namespace {

using herotest::flatGround;
using herotest::json;

class VitalsTest : public herotest::HeroFixture {};

TEST_F(VitalsTest, SpSetterClampsAndRefusesCostsLargerThanWhatIsLeft) {
  loadFloor(json::array({flatGround()}));
  hero->initialSpPoints = 100;
  struct Case {
    float stored, requested, expectStored, expectShown;
  };
  const Case cases[] = {
      {50, 80, 80, 80},    // plain change
      {50, 150, 100, 100}, // above the maximum: clamped
      {50, 0, 0, 0},       // exactly empty is stored
      {20, -17, 20, 0},    // a cost above what is left: kept, the HUD shows empty
      {0, -5, 0, 0},       // nothing shown changes when empty already
  };
  for (const Case& c : cases) {
    hero->setSpPoints(c.stored);
    hero->setSpPoints(c.requested);
    EXPECT_FLOAT_EQ(hero->spPoints(), c.expectStored) << c.stored << " -> " << c.requested;
    EXPECT_FLOAT_EQ(hero->spPointsShown(), c.expectShown) << c.stored << " -> " << c.requested;
  }
}

// A new game: no saved values, so the counters take the save slot's defaults, full.
TEST_F(VitalsTest, ANewHeroStartsWithTheSlotsDefaultsFull) {
  loadFloor(json::array({flatGround()}));
  SaveSystem* save = SaveSystem::instance();
  EXPECT_EQ(hero->initialSpPoints, save->LoadInitialSp());
  EXPECT_EQ(hero->initialHealth, save->LoadInitialHp());
  EXPECT_FLOAT_EQ(hero->spPoints(), static_cast<float>(hero->initialSpPoints));
  EXPECT_FLOAT_EQ(hero->health, static_cast<float>(hero->initialHealth));
  EXPECT_EQ(hero->heartsNumber, save->LoadHeartsNumber());
  EXPECT_EQ(hero->soulsNumber, 0);
}

TEST_F(VitalsTest, SpRefillsAtStrengthPointsPerSecondUpToTheMaximum) {
  loadFloor(json::array({flatGround()}));
  hero->strength = 10;
  hero->initialSpPoints = 100;
  hero->setSpPoints(40);
  hero->RecoverSp(static_cast<float>(hero->initialSpPoints), 99);
  stepSeconds(1);
  EXPECT_NEAR(hero->spPoints(), 50, 0.5f);
  stepSeconds(6);
  EXPECT_FLOAT_EQ(hero->spPoints(), 100);
  EXPECT_FALSE(hero->recoveringSp);
  EXPECT_EQ(hero->recoverSpAmount, 0);
}

}  // namespace
