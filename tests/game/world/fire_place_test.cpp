// The fireplace as a player meets it on a floor: down at the fire kneels the hero, saves the
// floor and the hero's own position once however often down is pressed, puts the fire out
// and opens the level-up screen; closing the screen raises the hero and lights the fire, and
// only then may the fireplace be used again.

#include <gtest/gtest.h>

#include "game/persistence/save_system.h"
#include "game/ui/level_up_screen.h"
#include "game/world/fire_place_controller.h"
#include "game/player/hero_fixture.h"

namespace {

using herotest::json;

class FirePlaceTest : public herotest::HeroFixture {
 protected:
  /// Floor7 with flat ground, the hero at x = 0 and a fireplace at `fireX`.
  void loadFloorWithFire(float fireX) {
    json objects = {herotest::flatGround(),
                    {{"name", "GameManager"},
                     {"template", "Game/GameManager"},
                     {"fields", {{"GameManager", {{"getRuntimePlatform", false}}}}}},
                    {{"name", "MainCamera"}, {"components", {{{"type", "CameraController"}}}}},
                    {{"name", "FirePlace"}, {"template", "World/FirePlace"}, {"position", {fireX, 0}}},
                    {{"name", "Hero"}, {"template", "Hero/Hero"}, {"position", {0, 1}}}};
    loadScene("Floor7", {{"objects", objects}});
    GameManager::instance()->gameState = GameState::InGame;
    hero = PlayerController::instance();
    fire = FirePlaceController::instance();
    save = SaveSystem::instance();
    ASSERT_TRUE(hero && fire && save);
    step(30);
  }
  /// Down held for a few frames, then released.
  void pressDown() {
    axis("Vertical", -1);
    step(3);
    axis("Vertical", 0);
    step();
  }
  bool fireOn() const { return fire->fire->activeSelf(); }
  LevelUpScreen* screen() const { return world->findObjectOfType<LevelUpScreen>(); }

  FirePlaceController* fire = nullptr;
  SaveSystem* save = nullptr;
};

TEST_F(FirePlaceTest, ADoublePressSavesTheFloorAndTheHerosOwnPositionOnce) {
  loadFloorWithFire(0.6f);
  ek::Vec3 atPress = hero->transform().position();
  pressDown();
  EXPECT_FALSE(fire->active);
  EXPECT_FALSE(hero->isControlable) << "the hero kneels";
  EXPECT_EQ(hero->animatorController->currentAnimation, AnimationId::Pray);
  EXPECT_EQ(save->LoadCurrentScene(), SceneId::Floor7);
  ek::Vec3 saved = save->LoadPlayerPosition();
  EXPECT_FLOAT_EQ(saved.x, atPress.x) << "the hero's position, not the fireplace's (0.6)";
  EXPECT_NEAR(saved.y, atPress.y, 0.01f);

  // A mark in the slot shows whether the second press writes again.
  save->SavePlayerPosition(42, 42, 0);
  stepSeconds(0.1);
  pressDown();
  EXPECT_EQ(save->LoadPlayerPosition(), (ek::Vec3{42, 42, 0})) << "the second press finds the fireplace resting";
}

TEST_F(FirePlaceTest, DownAwayFromTheFireplaceDoesNothing) {
  loadFloorWithFire(6);
  pressDown();
  stepSeconds(2);
  EXPECT_TRUE(fire->active);
  EXPECT_TRUE(fireOn());
  EXPECT_EQ(save->LoadPlayerPosition(), ek::Vec3{}) << "nothing saved";
  EXPECT_EQ(screen(), nullptr);
}

TEST_F(FirePlaceTest, TheFireGoesOutTheScreenOpensAndAfterItClosesTheFireIsLitAndUsableAgain) {
  loadFloorWithFire(0.6f);
  pressDown();
  stepSeconds(0.2);
  EXPECT_TRUE(fireOn()) << "0.3 s before the fire goes out";
  stepSeconds(0.15);
  EXPECT_FALSE(fireOn());
  EXPECT_TRUE(fire->effect->activeSelf()) << "with a flash";
  EXPECT_TRUE(CameraController::instance()->cameraIsShaking) << "and a jolt of the camera";
  EXPECT_EQ(screen(), nullptr);
  stepSeconds(1.3);
  ASSERT_NE(screen(), nullptr) << "the level-up screen opens 1.3 s after the flash";

  screen()->OnLeaveClick();
  ASSERT_TRUE(stepUntil([&] { return screen() == nullptr; }, 3)) << "the screen fades out and goes";
  EXPECT_FALSE(hero->isControlable);
  ASSERT_TRUE(stepUntil([&] { return hero->animatorController->currentAnimation == AnimationId::PrayFinish; }, 1));
  EXPECT_FALSE(fire->active);
  stepSeconds(0.35);
  EXPECT_TRUE(fireOn()) << "lit 0.3 s into the rise";

  // Still resting until the relight's flash is over.
  pressDown();
  EXPECT_FALSE(fire->active);
  EXPECT_EQ(screen(), nullptr);
  ASSERT_TRUE(stepUntil([&] { return fire->active; }, 1.5));
  EXPECT_TRUE(hero->isControlable) << "the hero stood up 1.3 s after the rise began";

  save->SavePlayerPosition(42, 42, 0);
  pressDown();
  EXPECT_FALSE(fire->active) << "usable again";
  EXPECT_NE(save->LoadPlayerPosition(), (ek::Vec3{42, 42, 0}));
}

TEST_F(FirePlaceTest, AHeroKilledWhileKneelingBuysNothingAndDoesNotRise) {
  loadFloorWithFire(0.6f);
  hero->setSoulsNumber(500);
  pressDown();
  ASSERT_TRUE(stepUntil([&] { return screen() != nullptr; }, 3));
  screen()->vitalityView->OnClickNextLevel();
  hero->TakeDamage(1000);
  ASSERT_TRUE(hero->playerIsDead);
  ASSERT_TRUE(stepUntil([&] { return screen() == nullptr; }, 2)) << "the screen goes with the hero";
  stepSeconds(2);
  EXPECT_EQ(save->LoadVitality(), 10) << "nothing bought";
  EXPECT_EQ(save->LoadHeroLevel(), 1);
  EXPECT_NE(hero->animatorController->currentAnimation, AnimationId::PrayFinish);
  EXPECT_FALSE(fire->active) << "the fire stays out until the restart reloads the floor";
}

// Back at the checkpoint after a game over, the lost souls wait where the hero fell: one
// pick-up per ten souls carried, so 35 souls come back as 30.
TEST_F(FirePlaceTest, DyingWith35SoulsAndComingBackToTheCheckpointRestoresSoulsWorth30) {
  loadFloorWithFire(0.6f);
  pressDown();
  ASSERT_TRUE(stepUntil([&] { return screen() != nullptr; }, 3));
  screen()->OnLeaveClick();
  ASSERT_TRUE(stepUntil([&] { return fire->active && hero->isControlable; }, 5));
  ek::Vec3 checkpoint = save->LoadPlayerPosition();

  hero->UpdatePosition(6, 1);
  step(20);
  hero->setSoulsNumber(35);
  hero->TakeDamage(1000);
  ASSERT_TRUE(hero->playerIsDead);
  stepSeconds(3);
  EXPECT_EQ(hero->soulsNumber, 0) << "the souls spilt onto the body stay there";

  GameManager::instance()->RestartGame();
  ASSERT_TRUE(stepUntil([&] { return !hero->playerIsDead && GameManager::instance()->InGame(); }, 10));
  EXPECT_NEAR(hero->transform().position().x, checkpoint.x, 0.05f) << "back at the checkpoint";
  EXPECT_EQ(hero->soulsNumber, 0);
  int waiting = 0;
  for (const auto& soul : world->objects()) {
    bool whereTheHeroFell = std::fabs(soul->transform().position().x - 6) <= 1.01f;  // they scatter by a unit
    if (!soul->isDestroyed() && soul->name == "Soul" && whereTheHeroFell) ++waiting;
  }
  EXPECT_EQ(waiting, 3) << "three souls lie where the hero fell";

  ASSERT_TRUE(stepUntil([&] { return hero->soulsNumber == 30; }, 5)) << "the hero is near enough for them to come";
  stepSeconds(1);
  EXPECT_EQ(hero->soulsNumber, 30);
  EXPECT_EQ(save->LoadWorldSoulsNumber(), 0) << "given back once";
}

}  // namespace
