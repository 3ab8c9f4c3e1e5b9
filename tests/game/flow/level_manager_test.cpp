// Levels as the floors carry them: the fixed table of named levels, the floors' levels and
// checkpoints, the level's music through fights, and the drops of destroyed enemies — a heart
// for a hurt hero whatever the budget, power-ups only within it.

#include <gtest/gtest.h>

#include "game/audio/audio_manager.h"
#include "game/flow/floor_levels.h"
#include "game/flow/generated_floors.h"
#include "game/flow/level_manager.h"
#include "game/flow/level_repository.h"
#include "game/player/hero_fixture.h"

namespace {

using herotest::json;

// The tests for the level table and the floor numbering call static functions and need no world.
// The others load a floor with a LevelManager and a hero, then ask for drops in bulk and count the
// objects that appeared by name. Drops are drawn at random, so the share of hearts is checked
// against a range, while the power-up budget is an exact limit. The hero's health decides whether
// hearts can drop, so it is set before the drops are asked for.
TEST(LevelRepositoryTest, TheTableHoldsTheTenLevelsInChapterOrderAndAnUnknownIdGivesAnEmptyRecord) {
  const auto& levels = LevelRepository::GetAllLevels();
  ASSERT_EQ(levels.size(), 10u);
  EXPECT_EQ(levels.front().levelId, LevelId::CursedForest);
  EXPECT_EQ(levels.front().levelName, "Cursed Forest");
  EXPECT_EQ(levels.back().levelId, LevelId::BeastTower);
  EXPECT_EQ(levels.back().levelName, "The Beast Tower");
  EXPECT_EQ(LevelRepository::GetLevelData(LevelId::TheMountains).levelName, "The Mountains") << "not a second Cave";
  for (const LevelData& level : levels) EXPECT_TRUE(level.levelDescription.empty());

  // An id outside the table is no error: the caller gets a record with id 0 and an empty name, and
  // has to check for that.
  LevelData unknown = LevelRepository::GetLevelData(static_cast<LevelId>(266));
  EXPECT_EQ(static_cast<int>(unknown.levelId), 0);
  EXPECT_TRUE(unknown.levelName.empty());
}

TEST(FloorLevelsTest, FloorsFallIntoTheLevelsInOrderAndEveryThirdGeneratedFloorHasAFireplace) {
  // With 24 floors to a level, floor 24 closes the first and 25 opens the second. Ten levels end
  // at floor 240, so 243 would fall in an eleventh and is held at the last one.
  EXPECT_EQ(FloorLevels::LevelOfFloor(1), LevelId::CursedForest);
  EXPECT_EQ(FloorLevels::LevelOfFloor(24), LevelId::CursedForest);
  EXPECT_EQ(FloorLevels::LevelOfFloor(25), LevelId::TheVillage);
  EXPECT_EQ(FloorLevels::LevelOfFloor(243), LevelId::BeastTower) << "the last level takes the rest";
  EXPECT_TRUE(FloorLevels::OpensLevel(1));
  EXPECT_TRUE(FloorLevels::OpensLevel(25));
  EXPECT_FALSE(FloorLevels::OpensLevel(26));

  auto named = [](const json& scene, const std::string& name) {
    int n = 0;
    for (const auto& o : scene["objects"]) n += o["name"] == name;
    return n;
  };
  // 6, 9, 30 and 243 divide by three and get a fireplace; 7 and 8 do not. Each of them has exactly
  // one level manager.
  for (int floor : {6, 7, 8, 9, 30, 243}) {
    SCOPED_TRACE(floor);
    json scene = GenerateFloor(floor);
    EXPECT_EQ(named(scene, "LevelManager"), 1);
    EXPECT_EQ(named(scene, "FirePlace"), floor % 3 == 0 ? 1 : 0);
  }
}

class LevelManagerTest : public herotest::HeroFixture {
 protected:
  /// A floor with its level manager (`fields` over the manager's data) and the hero.
  void loadLevel(json fields) {
    json manager = {{"type", "LevelManager"}, {"levelMusic", "music/castle.wav"}, {"battleMusic", "music/battle.wav"}};
    // Keys in `fields` replace the defaults of the same name and new keys are added, so a test
    // passes only what differs.
    manager.update(fields);
    loadFloor({herotest::flatGround(), {{"name", "Level"}, {"components", {manager}}}});
    level = LevelManager::instance();
    ASSERT_NE(level, nullptr);
  }
  int count(const std::string& name) {
    int n = 0;
    // Destroyed objects can still be in the world's list and must not count.
    for (const auto& o : world->objects()) n += !o->isDestroyed() && o->name == name;
    return n;
  }
  /// Asks for `times` drops at (10, 0) and returns how many objects named `name` appeared.
  int drops(int times, const std::string& name) {
    // Earlier drops stay in the world, so only the difference belongs to this call.
    int before = count(name);
    for (int i = 0; i < times; ++i) level->GivePowerUp(10, 0);
    return count(name) - before;
  }

  LevelManager* level = nullptr;
};

TEST_F(LevelManagerTest, TheLevelsMusicPlaysAndFightsSwitchToBattleMusicAndBack) {
  loadLevel(json::object());
  AudioManager* audio = AudioManager::instance();
  EXPECT_EQ(audio->currentMusic, "music/castle.wav");
  // The broadcast goes through the world as a boss's would, so this also proves that the level is
  // reached as a reporter. The later calls go to the level directly.
  world->broadcast<IFinalBossStateReporter>([](IFinalBossStateReporter& r) { r.StartBossFight(); });
  EXPECT_EQ(audio->currentMusic, "music/battle.wav") << "the boss's broadcast reaches the level";
  stepSeconds(4);  // a change asked for while the music fades over is not heard
  level->StopBattle();
  EXPECT_EQ(audio->currentMusic, "music/castle.wav");
  stepSeconds(4);
  level->StartBattle();
  EXPECT_EQ(audio->currentMusic, "music/battle.wav");
}

TEST_F(LevelManagerTest, AHurtHeroGetsHeartsAboutNineTimesInTwentyEvenPastTheBudget) {
  loadLevel(json::object());
  hero->setHealth(0.5f * static_cast<float>(hero->initialHealth));
  int hearts = drops(400, "Heart");
  // Nine in twenty of 400 is 180, with a standard deviation of about 10. The bounds lie some four
  // deviations away, so chance alone hardly ever fails the test.
  EXPECT_GT(hearts, 140);
  EXPECT_LT(hearts, 220) << "about 180 of 400";
  // The budget starts at 2 and hearts ignore it: 180 hearts would leave 2 - 180 = -178.
  EXPECT_EQ(level->powerUpAmount, 2 - hearts) << "each heart takes from the budget, which may fall below 0";
  EXPECT_FALSE(level->CanGivePowerUp());

  ek::GameObject* heart = world->find("Heart");
  ASSERT_NE(heart, nullptr);
  EXPECT_NEAR(heart->transform().position().y, 0.9f, 0.01f) << "appears just above the point";
}

TEST_F(LevelManagerTest, PowerUpsDropOnlyWithinTheBudgetAndAHealthyHeroGetsNoHearts) {
  // The level's list holds the bare name, while the template is registered under the pick-ups'
  // folder.
  world->data().addTemplate("PowerUps/PickUps/TestPowerUp",
                            {{"name", "TestPowerUp"}, {"components", {{{"type", "RigidBody2D"}}}}});
  loadLevel({{"availablePowerUps", {"TestPowerUp"}}});
  // Without a budget, 200 tries at two in seven would give about 57, so an exact 2 shows the limit
  // at work.
  EXPECT_EQ(drops(200, "TestPowerUp"), 2) << "two chances in seven each time, two in all";
  EXPECT_EQ(count("Heart"), 0) << "the hero is not hurt";
  EXPECT_EQ(level->powerUpAmount, 0);

  hero->setHealth(1);
  // The budget is now 0, so these hearts show that a hurt hero is served regardless. About 22 of
  // the 50 tries should give one.
  EXPECT_GT(drops(50, "Heart"), 0) << "hearts still drop";
  EXPECT_EQ(count("TestPowerUp"), 2);
}

TEST_F(LevelManagerTest, WithoutItsOwnListALevelDropsNoPowerUpUntilThePowerUpsExist) {
  loadLevel(json::object());
  EXPECT_EQ(drops(200, "Heart"), 0);
  EXPECT_EQ(level->powerUpAmount, 2) << "a draw that names no pick-up costs nothing";
}

}  // namespace
