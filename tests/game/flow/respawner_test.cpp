// Respawner: one enemy at a time, the next spawnDelay after the last died, paused off screen.

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "game/flow/respawner.h"
#include "support/world_fixture.h"

namespace {

using AI::SpawnSystem::Respawner;

// These tests play the camera's part by calling OnVisible() and OnInvisible() themselves, then
// step the clock to just before and just after the moment a spawn is due. With a delay of 1.0 s
// that means 0.9 s with no bat, then 0.15 s more with one. The last test in the file lets a real
// camera and a marker sprite send the same notifications.
class RespawnerTest : public ektest::WorldFixture {
 protected:
  RespawnerTest() {
    world->data().addTemplate("Test/Bat", {{"name", "Bat"}, {"tag", "Enemy"}});
    world->data().addTemplate("Test/Puff", {{"name", "Puff"}});
    loadScene("Spawns", {{"objects",
                          {{{"name", "Target"}, {"position", {4, 3, 7}}},
                           {{"name", "Spawner"},
                            {"position", {1, 2, 5}},
                            {"components",
                             {{{"type", "Respawner"},
                               {"enemyPrefab", "Test/Bat"},
                               {"spawnEffect", "Test/Puff"},
                               {"spawnDelay", 1.0},
                               {"waitExecution", 0.5},
                               {"targetPosition", "/Target"}}}}}}}});
    respawner = world->find("Spawner")->getComponent<Respawner>();
  }
  int count(std::string_view name) {
    int n = 0;
    for (const auto& o : world->objects())
      if (ek::World::findable(*o) && o->name == name) ++n;
    return n;
  }
  Respawner* respawner;
};

TEST_F(RespawnerTest, FlattensItsOwnAndItsTargetsDepth) {
  // Checked without a step: the depths 5 and 7 from the scene are already 0 once it is loaded.
  EXPECT_EQ(respawner->transform().position(), (ek::Vec3{1, 2, 0}));
  EXPECT_EQ(world->find("Target")->transform().position(), (ek::Vec3{4, 3, 0}));
}

TEST_F(RespawnerTest, SpawnsOnlyOnceSeenAndThenSpawnDelayAfterEachDeath) {
  stepSeconds(3);
  EXPECT_EQ(count("Bat"), 0) << "never seen: nothing spawns";

  // The three unseen seconds count for nothing: the delay runs from this call, so the bat is due
  // at 1.0 s, between the checks at 0.9 and 1.05.
  respawner->OnVisible();
  stepSeconds(0.9);
  EXPECT_EQ(count("Bat"), 0);
  stepSeconds(0.15);
  ASSERT_EQ(count("Bat"), 1);
  EXPECT_EQ(count("Puff"), 1);
  ek::GameObject* bat = respawner->currentEnemy.get();
  ASSERT_NE(bat, nullptr);
  // The bat appears at the spawner's own place with the flattened depth, not at the target's (4,
  // 3).
  EXPECT_EQ(bat->transform().position(), (ek::Vec3{1, 2, 0}));

  stepSeconds(3);
  EXPECT_EQ(count("Bat"), 1) << "one enemy at a time";

  world->destroy(bat);
  // The respawner needs a frame to notice the death, and the next delay is timed from there.
  step();
  EXPECT_FALSE(respawner->currentEnemy);
  stepSeconds(0.9);
  EXPECT_EQ(count("Bat"), 0);
  stepSeconds(0.15);
  EXPECT_EQ(count("Bat"), 1);
}

TEST_F(RespawnerTest, GoingOffScreenStopsASpawnUnderWayAndSeeingItAgainStartsAfresh) {
  respawner->OnVisible();
  // 0.6 s into the 1.0 s delay the routine is running but nothing has spawned yet, so going off
  // screen has something to cancel.
  stepSeconds(0.6);
  EXPECT_TRUE(respawner->startSpawn);
  respawner->OnInvisible();
  EXPECT_FALSE(respawner->active);
  EXPECT_FALSE(respawner->startSpawn);
  stepSeconds(2);
  EXPECT_EQ(count("Bat"), 0);

  respawner->OnVisible();
  // Had the earlier 0.6 s been kept, the bat would come after 0.4 s and already be here.
  stepSeconds(0.9);
  EXPECT_EQ(count("Bat"), 0) << "the delay counts again from the new sighting";
  stepSeconds(0.15);
  EXPECT_EQ(count("Bat"), 1);
}

TEST_F(RespawnerTest, TheRoutineEndsWaitExecutionAfterTheSpawn) {
  respawner->OnVisible();
  // The spawn comes at 1.0 s and the routine stays on for waitExecution, to 1.5 s. The two checks
  // at 1.05 and 1.55 s fall on either side of that end.
  stepSeconds(1.05);
  EXPECT_TRUE(respawner->startSpawn);
  stepSeconds(0.5);
  EXPECT_FALSE(respawner->startSpawn);
}

TEST_F(RespawnerTest, WithoutATemplateItSpawnsNothingAndKeepsTrying) {
  respawner->enemyPrefab.clear();
  respawner->OnVisible();
  stepSeconds(1.05);
  EXPECT_EQ(count("Bat"), 0);
  EXPECT_EQ(count("Puff"), 1);
  // The second puff is due at about 2.0 s, before this check at 2.05. The 0.5 s of waitExecution
  // therefore overlaps the next delay; added to it, the puff would come only at 2.5 s.
  stepSeconds(1.0);
  EXPECT_EQ(count("Puff"), 2) << "no enemy ever lives, so every delay ends in another try";
}

}  // namespace

namespace {

// The whole chain as a scene sets it up: the spot's sprite is watched by the camera, its
// InvisibleReporter tells the respawner.
class RespawnerOnScreenTest : public ektest::WorldFixture {};

TEST_F(RespawnerOnScreenTest, SpawnsWhileTheSpotIsSeenAndPausesWhileTheCameraLooksAway) {
  world->data().addTemplate("Test/Bat", {{"name", "Bat"}, {"tag", "Enemy"}});
  // The marker is a child without an offset, so it is seen exactly where the spawner stands, at x
  // = 2. Its reporter names the parent with "..", which is how the sightings reach the respawner.
  loadScene("Spawns", {{"objects",
                        {{{"name", "Main Camera"}, {"tag", "MainCamera"}, {"position", {0, 0, -10}},
                          {"components", {{{"type", "Camera"}, {"orthographicSize", 5}}}}},
                         {{"name", "Spawner"},
                          {"position", {2, 0}},
                          {"components", {{{"type", "Respawner"}, {"enemyPrefab", "Test/Bat"}, {"spawnDelay", 1.0}}}},
                          {"children",
                           {{{"name", "Marker"},
                             {"components",
                              {{{"type", "SpriteRenderer"}},
                               {{"type", "InvisibleReporter"}, {"targetReport", ".."}}}}}}}}}}});
  auto* respawner = world->find("Spawner")->getComponent<Respawner>();
  ek::GameObject* camera = world->find("Main Camera");
  step();
  EXPECT_TRUE(respawner->active) << "seen on the first frame";
  stepSeconds(1.1);
  ASSERT_TRUE(respawner->currentEnemy);
  world->destroy(respawner->currentEnemy.get());
  // Half of the next delay has passed when the camera leaves, so the checks after its return can
  // tell a fresh delay from a resumed one.
  stepSeconds(0.5);

  camera->transform().setPosition({100, 0, -10});
  step();
  EXPECT_FALSE(respawner->active);
  stepSeconds(3);
  EXPECT_FALSE(respawner->currentEnemy) << "nothing spawns off screen";

  camera->transform().setPosition({0, 0, -10});
  // A resumed delay would have ended after 0.5 s; still no enemy at 0.9 s means it began again.
  stepSeconds(0.9);
  EXPECT_FALSE(respawner->currentEnemy);
  stepSeconds(0.2);
  EXPECT_TRUE(respawner->currentEnemy);
}

}  // namespace
