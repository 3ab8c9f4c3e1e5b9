// An enemy's life: waking by visibility, delay or vision, sleeping off screen, facing, the
// hero going away, damage, death and souls.

#include <gtest/gtest.h>

#include "enemy_fixture.h"
#include "game/pickups/soul_controller.h"

namespace {

using enemytest::component;
using enemytest::enemy;
using enemytest::json;

// Apart from the camera test, the cases here report visibility by calling OnVisible and
// OnInvisible themselves, so the moment of a sighting is known exactly and times can be measured
// from it.
class EnemyLifeTest : public enemytest::EnemyFixture {
 protected:
  // The probe state is marked initial, so once the enemy wakes there is a known current state to
  // look for, and on sleeping there is one to leave. The controller settings are what varies
  // between cases. Several sleepers may share the default position.
  static json sleeper(const std::string& name, json controller, ek::Vec2 at = {10, 1}) {
    return enemy(name, at, {std::move(controller), component("ProbeA", {{"initialState", true}})});
  }
  // Each comparison adds 1 or 0, so a soul whose object is already marked destroyed is left out of
  // the count.
  int souls() {
    int n = 0;
    // A dropped soul rests a moment before it homes in: count it from the moment it is out.
    for (SoulController* soul : world->findObjectsOfType<SoulController>()) n += !soul->gameObject().isDestroyed();
    return n;
  }
};

// The three modes run side by side in one world and are timed against one common sighting.
TEST_F(EnemyLifeTest, AwakeModesWakeOnTimeAndOnlyAwakeEnemiesCarryTheEnemyTag) {
  struct Case {
    const char* name;
    const char* mode;
    double wakesAfter;  // seconds after becoming visible; < 0: visibility does not wake it
  };
  const Case cases[] = {{"Normal", "NormalAwake", 1.0 / 60}, {"Three", "AwakeAfterThreeSeconds", 3},
                        {"Vision", "AwakeByVision", -1}};
  json enemies = json::array();
  for (const Case& c : cases) enemies.push_back(sleeper(c.name, component("EnemyController", {{"enemyAwakeMode", c.mode}})));
  loadEnemies(enemies);
  for (const Case& c : cases) {
    // The tag has to be read before the sighting, because waking replaces it with "Enemy".
    EXPECT_EQ(world->find(c.name)->tag, "InactiveEnemy");
    behaviourOf(c.name)->OnVisible();
  }
  // No frame runs between the OnVisible calls above and this reading, so a single start time holds
  // for all three enemies.
  double seen = world->clock().time();
  // The value -1 stands for "not awake yet". It makes the loop below record just the first awake
  // frame, and it is what the Vision case must still hold at the end.
  std::vector<double> wokeAt(std::size(cases), -1);
  // Four seconds outlast the slowest timed mode by one second, which also gives the Vision enemy
  // time to wake wrongly.
  while (world->clock().time() < seen + 4) {
    step();
    for (std::size_t i = 0; i < std::size(cases); ++i)
      if (wokeAt[i] < 0 && behaviourOf(cases[i].name)->enemyIsAwake) wokeAt[i] = world->clock().time() - seen;
  }
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    if (cases[i].wakesAfter < 0) {
      EXPECT_LT(wokeAt[i], 0);
      continue;
    }
    // The clock is read only after whole frames, so a wake-up can show up to a frame late: for the
    // three second mode a reading of 3.0167 still passes, while 3.05 fails.
    EXPECT_NEAR(wokeAt[i], cases[i].wakesAfter, 1.0 / 60 + 1e-4);
    EXPECT_EQ(world->find(cases[i].name)->tag, "Enemy");
    EXPECT_EQ(current(*behaviourOf(cases[i].name)), "ProbeA") << "the first state started on waking";
  }
}

// OnVisible is not called here, so the sensor named in activationVision is what has to wake the
// enemy.
TEST_F(EnemyLifeTest, AwakeByVisionWakesWhenItsSensorFindsTheHero) {
  json controller = component("EnemyController", {{"enemyAwakeMode", "AwakeByVision"}, {"activationVision", "Eye"}});
  // The eye looks 6 units to the left along the hero's height; the hero starts 9 away.
  json eye = enemytest::raySensor("Eye", {0, 0}, 180, 6, {"Player"});
  loadEnemies({enemy("Watcher", {0, 1}, {controller, component("ProbeA")}, {eye})}, {-9, 1});
  EXPECT_FALSE(behaviourOf("Watcher")->enemyIsAwake);
  // From x = -4 the hero is 4 units from the eye at x = 0, inside its reach of 6.
  hero->UpdatePosition(-4, 1);
  step(2);
  EXPECT_TRUE(behaviourOf("Watcher")->enemyIsAwake);
  EXPECT_TRUE(behaviourOf("Watcher")->enemyIsActive);
}

TEST_F(EnemyLifeTest, SleepModesOffScreen) {
  struct Case {
    const char* name;
    const char* mode;
    double sleepsAfter;  // < 0: never; 0: destroyed at once
  };
  // What is checked is the number, not the name of the mode: SleepAfterFiveSeconds is expected to
  // be asleep after 4 seconds. The entry that gets destroyed must stay last, because the loops
  // below leave out the last index.
  const Case cases[] = {{"Normal", "NormalSleep", 1.0 / 60}, {"Five", "SleepAfterFiveSeconds", 4},
                        {"Never", "NeverSleep", -1}, {"Gone", "DestroyAfterSleep", 0}};
  json enemies = json::array();
  for (const Case& c : cases)
    enemies.push_back(sleeper(c.name, component("EnemyController", {{"enemySleepMode", c.mode}})));
  loadEnemies(enemies);
  for (const Case& c : cases) behaviourOf(c.name)->OnVisible();
  // The enemies have to be awake first, or leaving the screen would show nothing about falling
  // asleep.
  step(2);
  for (const Case& c : cases) behaviourOf(c.name)->OnInvisible();
  // No step comes before this check: the lookup by name must fail as soon as OnInvisible returns.
  EXPECT_EQ(world->find("Gone"), nullptr) << "destroyed at once";
  double left = world->clock().time();
  std::vector<double> sleptAt(std::size(cases), -1);
  while (world->clock().time() < left + 6) {
    step();
    // Stopping one short of the end skips "Gone", which no longer has an object to look up.
    for (std::size_t i = 0; i + 1 < std::size(cases); ++i)
      if (sleptAt[i] < 0 && !behaviourOf(cases[i].name)->enemyIsAwake) sleptAt[i] = world->clock().time() - left;
  }
  for (std::size_t i = 0; i + 1 < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    if (cases[i].sleepsAfter < 0) {
      EXPECT_LT(sleptAt[i], 0);
      continue;
    }
    EXPECT_NEAR(sleptAt[i], cases[i].sleepsAfter, 1.0 / 60 + 1e-4);
    EnemyBehaviour& e = *behaviourOf(cases[i].name);
    EXPECT_EQ(e.gameObject().tag, "InactiveEnemy");
    EXPECT_EQ(e.currentState, nullptr);
    // The cast and the index rely on sleeper() giving the enemy exactly one state, a probe. One
    // exit means the state was left properly and not twice, besides currentState being cleared.
    EXPECT_EQ(static_cast<enemytest::ProbeState*>(e.enemyStates[0])->exits, 1) << "left through its exit";
  }
}

// Time is counted from leaving the screen: seen again at 1 second, asleep by 2.1, still asleep at
// 3.1, and awake only after a fresh OnVisible.
TEST_F(EnemyLifeTest, SeenAgainWhileFallingAsleepStillSleepsAndWakesOnTheNextSighting) {
  loadEnemies({sleeper("Dozer", component("EnemyController", {{"enemySleepMode", "SleepAfterTwoSeconds"}}))});
  EnemyBehaviour& dozer = *behaviourOf("Dozer");
  dozer.OnVisible();
  step(2);
  dozer.OnInvisible();
  stepSeconds(1);
  dozer.OnVisible();  // still active: nothing happens
  // This makes 2.1 seconds since OnInvisible, just past the two second delay. Had the sighting at
  // 1 second restarted the delay, the enemy would still be awake now; had it cancelled the delay,
  // it would never fall asleep.
  stepSeconds(1.1);
  EXPECT_FALSE(dozer.enemyIsAwake);
  stepSeconds(1);
  EXPECT_FALSE(dozer.enemyIsAwake) << "stays asleep until it leaves and comes back";
  dozer.OnVisible();
  step(2);
  EXPECT_TRUE(dozer.enemyIsAwake);
  EXPECT_EQ(current(dozer), "ProbeA") << "a first state is chosen anew";
}

TEST_F(EnemyLifeTest, RealVisibilityWakesAnEnemyTheCameraSees) {
  // The renderer sits on a child, and its reporter is pointed at the parent with "..", so the
  // enemy learns of its visibility through the child.
  json sprite = {{"name", "Sprite"},
                 {"components",
                  {{{"type", "SpriteRenderer"}, {"size", {1, 1}}},
                   {{"type", "InvisibleReporter"}, {"targetReport", ".."}}}}};
  json camera = {{"name", "View"},
                 {"tag", "MainCamera"},
                 {"position", {0, 1, -10}},
                 {"components", {{{"type", "Camera"}, {"orthographicSize", 4}}}}};
  loadEnemies({camera, enemy("OnScreen", {2, 1}, {component("EnemyController"), component("ProbeA")}, {sprite}),
               enemy("OffScreen", {40, 1}, {component("EnemyController"), component("ProbeA")}, {sprite})},
              {0, 1});
  // The test itself neither calls OnVisible nor steps, so the waking has to happen in the frames
  // run while loading. The two enemies differ only in name and place, 2 and 40 units to the side
  // of the camera.
  EXPECT_TRUE(behaviourOf("OnScreen")->enemyIsAwake);
  EXPECT_FALSE(behaviourOf("OffScreen")->enemyIsAwake);
}

TEST_F(EnemyLifeTest, FacingFollowsTheTargetOneDelayLateAndLevelCountsAsLeft) {
  loadEnemies({enemy("Turner", {0, 1}, {component("EnemyController", {{"enemyAwakeMode", "AlwaysAwake"}}), component("ProbeA")})},
              {5, 1});
  EnemyBehaviour& turner = *behaviourOf("Turner");
  turner.SetLookAt(&hero->transform(), 0.5f);
  stepSeconds(0.6);
  EXPECT_TRUE(turner.isLookingRight);
  EXPECT_NEAR(turner.transform().eulerAngles().y, 0, 1e-3);
  hero->UpdatePosition(-5, 1);
  // 0.3 seconds after the move is still within the 0.5 second delay given to SetLookAt, so the old
  // facing must hold.
  stepSeconds(0.3);
  EXPECT_TRUE(turner.isLookingRight) << "the turn lags the target";
  stepSeconds(0.8);
  EXPECT_FALSE(turner.isLookingRight);
  EXPECT_NEAR(turner.transform().eulerAngles().y, 180, 1e-3);
  hero->UpdatePosition(5, 1);
  stepSeconds(1.2);
  // The enemy must face right before the level case. If it already faced left, the check below
  // would pass even if a level target left the facing unchanged.
  ASSERT_TRUE(turner.isLookingRight);
  hero->UpdatePosition(0, 1);
  stepSeconds(1.2);
  EXPECT_FALSE(turner.isLookingRight) << "a target level in x is on the left";
}

// This differs from falling asleep, where the tag goes back to "InactiveEnemy" and the state is
// left: losing the hero clears both flags but keeps the tag.
TEST_F(EnemyLifeTest, WithoutAHeroAwakeEnemiesStopUntilSeenAgain) {
  loadEnemies({sleeper("Loner", component("EnemyController"))});
  EnemyBehaviour& loner = *behaviourOf("Loner");
  loner.OnVisible();
  step(2);
  ASSERT_TRUE(loner.enemyIsAwake);
  world->destroy(&hero->gameObject());
  step(2);
  EXPECT_FALSE(loner.enemyIsAwake);
  EXPECT_FALSE(loner.enemyIsActive);
  EXPECT_EQ(loner.gameObject().tag, "Enemy") << "tag and state stay as they were";
}

TEST_F(EnemyLifeTest, DeathDropsSoulsByDifficultyAndLeavesTheDeadBody) {
  // The body starts as an inactive child of the enemy, which deadBody refers to by name.
  json body = {{"name", "Corpse"}, {"active", false}};
  loadEnemies({enemy("Easy", {8, 1}, {component("EnemyController", {{"difficulty", 0}, {"health", 3}})}),
               enemy("Hard", {12, 1},
                     {component("EnemyController", {{"difficulty", 4}, {"health", 3}, {"deadBody", "Corpse"}})},
                     {body})});
  // Neither enemy has been seen, so this also shows that a sleeping enemy takes damage. Damage of
  // 5 against 3 health is more than enough, and the surplus does no harm.
  behaviourOf("Easy")->ReceiveDamage(5);
  step();
  EXPECT_EQ(souls(), 0) << "difficulty 0 drops nothing";
  EXPECT_EQ(world->find("Easy"), nullptr);

  EnemyBehaviour& hard = *behaviourOf("Hard");
  hard.ReceiveDamage(2);
  EXPECT_EQ(hard.health, 1);
  EXPECT_FALSE(hard.enemyIsDead);
  // Health was 3 and is now 1, so a second hit of 2 goes past zero. The dead flag is set within
  // the call, while the object is looked up as gone only after the next step; the reference must
  // not be used beyond that step.
  hard.ReceiveDamage(2);
  EXPECT_TRUE(hard.enemyIsDead);
  step();
  // The bounds follow from rounding up: a draw of 0.4 gives 1 soul, and 1.3 or 2 gives 2.
  EXPECT_GE(souls(), 1);
  EXPECT_LE(souls(), 2) << "ceil(n) for n in [0.4, 2]";
  EXPECT_EQ(world->find("Hard"), nullptr);
  ek::GameObject* corpse = world->find("Corpse");
  ASSERT_NE(corpse, nullptr) << "the dead body stays, detached and shown";
  EXPECT_EQ(corpse->transform().parent(), nullptr);
}

TEST_F(EnemyLifeTest, TraceKeepsTheNewestEntriesAndNamesTheFile) {
  loadEnemies({sleeper("Talker", component("EnemyController"))});
  EnemyBehaviour& talker = *behaviourOf("Talker");
  // Loading may already have written trace entries, and the exact comparison below needs an empty
  // log.
  talker.ClearLog();
  // The folders before the last backslash are cut off, so only "Talk.cs" reaches the entry's
  // heading. The message follows on its own line and a blank line closes the entry.
  talker.AppendLog("first", "Speak", "C:\\game\\AI\\Talk.cs", 7);
  EXPECT_EQ(talker.debugLog, "[Speak, linea: 7, Talk.cs]\nfirst\n\n");
  // With "first" this makes 101 entries, enough to push the oldest one out. The newest are
  // returned oldest first, as bare messages without their headings.
  for (int i = 0; i < 100; ++i) talker.AppendLog("line " + std::to_string(i), "Speak", "ai/talk.cpp", i);
  EXPECT_EQ(talker.LastTraceEntries(2), (std::vector<std::string>{"line 98", "line 99"}));
  EXPECT_EQ(talker.debugLog.find("first"), std::string::npos) << "old entries are dropped";
}

}  // namespace
