// The state machine: pickers, exit and restore times, refusals, forced starts and idle on
// game over, seen through probe states on a real floor.

#include <gtest/gtest.h>

#include "enemy_fixture.h"
#include "game/ai/states/idle/enemy_idle_state.h"
#include "game/flow/game_manager.h"

namespace {

using enemytest::component;
using enemytest::enemy;
using enemytest::json;

class EnemyStateMachineTest : public enemytest::EnemyFixture {
 protected:
  /// An always-awake enemy named `name` with `controller` and `states`, far from the hero.
  static json probe(const std::string& name, json states, json controller = component("EnemyController"),
                    const char* awakeMode = "AlwaysAwake") {
    // The mode is written last, so it replaces an awake mode already present in the controller
    // passed in.
    controller["enemyAwakeMode"] = awakeMode;
    json components = json::array({controller});
    // States are attached in the order given. The tests below index enemyStates by that order,
    // with 0 for the first state listed.
    for (auto& s : states) components.push_back(s);
    return enemy(name, {10, 1}, components);
  }
  // The reference points into the loaded world, so it is good only as long as the enemy exists.
  EnemyBehaviour& spawn(json states, json controller = component("EnemyController")) {
    loadEnemies({probe("Probe", std::move(states), std::move(controller))});
    return *behaviourOf("Probe");
  }
};

// The cycle is A, B refused, C, then A again. Recording begins after loading, when A is already
// running, so the first change seen is to C.
TEST_F(EnemyStateMachineTest, SequenceSkipsARefusingStateOnTheNextFrame) {
  EnemyBehaviour& probe = spawn({component("ProbeA", {{"initialState", true}, {"stateExitTime", 0.5}}),
                                 component("ProbeB", {{"refuse", true}, {"stateExitTime", 0.5}}),
                                 component("ProbeC", {{"stateExitTime", 0.5}})});
  // With exit times of 0.5 seconds, 2.2 seconds leave room for the three changes checked and for
  // the frames lost to refusals.
  std::vector<std::string> seen = statesOver(probe, 2.2);
  ASSERT_GE(seen.size(), 3u);
  EXPECT_EQ(seen[0], "ProbeC") << "A started during the settling frames; C follows";
  EXPECT_EQ(seen[1], "ProbeA");
  EXPECT_EQ(seen[2], "ProbeC");
  auto* b = world->find("Probe")->getComponent<enemytest::ProbeB>();
  // B comes up each time A ends, which happens at least twice here. A refusal counts as a try but
  // not as an execution.
  EXPECT_GE(b->tryExecutionTimes, 2);
  EXPECT_EQ(b->executionTimes, 0);
}

TEST_F(EnemyStateMachineTest, ExitTimeIsExactOrDrawnAndNoneMeansNeverFinished) {
  struct Case {
    const char* name;
    double exit, exitMax;
    double earliest, latest;  // seconds after entry the finish may come; latest < 0: never
  };
  // A maximum of -1 means that the exit time is taken as it is, and a maximum of 3 lets it fall
  // between 1 and 3. The extra 0.02 seconds cover the one frame, about 0.0167, by which a finish
  // may be noticed late.
  const Case cases[] = {{"Exact", 2, -1, 2, 2.02}, {"Drawn", 1, 3, 1, 3.02}, {"None", 0, -1, 0, -1}};
  json enemies = json::array();
  // NormalAwake holds A back until OnVisible, so its entry can be timed; an always awake enemy
  // would have started it while loading. B refuses, so it cannot take over from A and hide the
  // finish.
  for (const Case& c : cases)
    enemies.push_back(probe(c.name,
                            {component("ProbeA", {{"stateExitTime", c.exit}, {"stateExitTimeMax", c.exitMax}}),
                             component("ProbeB", {{"refuse", true}})},
                            component("EnemyController"), "NormalAwake"));
  loadEnemies(enemies);
  std::vector<double> finishedAt(std::size(cases), -1);
  for (const Case& c : cases) behaviourOf(c.name)->OnVisible();
  step();  // awake one frame after becoming visible: A starts now
  double entered = world->clock().time();
  ASSERT_EQ(current(*behaviourOf("Exact")), "ProbeA");
  // Five seconds go well past the latest permitted finish at 3.02, so the state without an exit
  // time has a fair chance to finish wrongly.
  while (world->clock().time() < entered + 5) {
    step();
    for (std::size_t i = 0; i < std::size(cases); ++i)
      if (finishedAt[i] < 0 && behaviourOf(cases[i].name)->stateFinished) finishedAt[i] = world->clock().time() - entered;
  }
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    if (cases[i].latest < 0) {
      EXPECT_LT(finishedAt[i], 0) << "no exit time: never finished by itself";
      EXPECT_EQ(current(*behaviourOf(cases[i].name)), "ProbeA");
      continue;
    }
    EXPECT_GE(finishedAt[i], cases[i].earliest - 1e-6);
    EXPECT_LE(finishedAt[i], cases[i].latest);
  }
}

// The restore time belongs to the state that was left, and it is checked by ExecuteState but not
// by ForceExecutionState.
TEST_F(EnemyStateMachineTest, RestoreTimeKeepsPickersAwayButNotAForcedStart) {
  EnemyBehaviour& probe = spawn({component("ProbeA", {{"initialState", true}, {"stateRestoreTime", 4}}),
                                 component("ProbeB", {{"stateExitTime", 0.2}})});
  EnemyState* a = probe.enemyStates[0];
  EnemyState* b = probe.enemyStates[1];
  // Leaving A for B is what puts A into its four second restore time.
  probe.ExecuteState(b);
  step();
  EXPECT_TRUE(a->isBeingRestoring);
  probe.ExecuteState(a);
  EXPECT_EQ(current(probe), "ProbeB") << "cooling down: refused, the old state keeps running";
  probe.ForceExecutionState(a);
  EXPECT_EQ(current(probe), "ProbeA") << "a forced start ignores the cooldown";
  probe.ExecuteState(b);
  // A was left again just above, so 4.1 seconds bring it just past its restore time and a plain
  // start works again.
  stepSeconds(4.1);
  EXPECT_FALSE(a->isBeingRestoring);
  probe.ExecuteState(a);
  EXPECT_EQ(current(probe), "ProbeA");
}

TEST_F(EnemyStateMachineTest, RandomPickerNeverRestartsItsLastState) {
  json random = component("EnemyController", {{"randomExecutionAwake", true}, {"randomExecutionUpdate", true}});
  loadEnemies({probe("Single", {component("ProbeA", {{"stateExitTime", 0.1}})}, random),
               probe("Pair", {component("ProbeA", {{"stateExitTime", 0.1}}), component("ProbeB", {{"stateExitTime", 0.1}})},
                     random)});
  std::vector<std::string> seen = statesOver(*behaviourOf("Pair"), 3);
  // In 3 seconds an exit time of 0.1 offers many chances to pick again, yet the only candidate is
  // also the last state, so the count stays at the one start.
  EXPECT_EQ(behaviourOf("Single")->enemyStates[0]->executionTimes, 1) << "one state: never picked again";
  ASSERT_GE(seen.size(), 10u);
  // With two states, never repeating the last one leaves no choice: the picks must alternate
  // between A and B.
  for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_NE(seen[i], seen[i - 1]) << "pick " << i;
}

TEST_F(EnemyStateMachineTest, DefaultStateWithoutAnInitialMarkIsTheFirstComponent) {
  // ProbeB is listed before ProbeA, so the result shows that the order of the components decides
  // and not their names or types.
  loadEnemies({probe("Probe", {component("ProbeB"), component("ProbeA")}, component("EnemyController"), "NormalAwake")});
  EnemyBehaviour& probe = *behaviourOf("Probe");
  probe.OnVisible();
  step();
  EXPECT_EQ(current(probe), "ProbeB");
  EXPECT_EQ(probe.currentStateIndex, 0);
}

TEST_F(EnemyStateMachineTest, ExternOnlyAndInactiveStatesAreSkippedInactiveEvenWhenForced) {
  EnemyBehaviour& probe = spawn({component("ProbeA", {{"initialState", true}}),
                                 component("ProbeB", {{"onlyExternExecution", true}}),
                                 component("ProbeC", {{"stateInactive", true}})});
  // An ordinary request is refused for a state marked onlyExternExecution, even when the call
  // comes from outside the enemy; a forced one gets through.
  probe.ExecuteState(probe.enemyStates[1]);
  EXPECT_EQ(current(probe), "ProbeA");
  probe.ForceExecutionState(probe.enemyStates[1]);
  EXPECT_EQ(current(probe), "ProbeB");
  // Forcing does not override stateInactive. ProbeB must still be current afterwards, so the
  // refused start does not end the running state either.
  probe.ForceExecutionState(probe.enemyStates[2]);
  EXPECT_EQ(current(probe), "ProbeB");
}

TEST_F(EnemyStateMachineTest, GameOverPutsAwakeEnemiesIdleOnceAndThoseWithoutIdleRetry) {
  loadEnemies({probe("Probe", {component("ProbeA", {{"initialState", true}}), component("EnemyIdleState")}),
               probe("Lonely", {component("ProbeA")})});
  EnemyBehaviour& probe = *behaviourOf("Probe");
  EnemyBehaviour& lonely = *behaviourOf("Lonely");
  // The game state is shared by all enemies and is noticed on the next frame, so each change here
  // is followed by a step before the flags are read.
  GameManager::instance()->gameState = GameState::GameOver;
  step();
  EXPECT_EQ(current(probe), "EnemyIdleState");
  EXPECT_TRUE(probe.inIdle);
  // The count is taken after the first idle frame. If idle were entered again while the game is
  // over, ten more frames would raise it.
  int entries = probe.enemyStates[1]->executionTimes;
  step(10);
  EXPECT_EQ(probe.enemyStates[1]->executionTimes, entries) << "idle once, not every frame";
  EXPECT_FALSE(lonely.inIdle) << "no idle state: it keeps looking";
  EXPECT_EQ(current(lonely), "ProbeA");
  GameManager::instance()->gameState = GameState::InGame;
  step();
  EXPECT_FALSE(probe.inIdle);
}

TEST_F(EnemyStateMachineTest, MissingKindIsReportedAndChangesNothing) {
  EnemyBehaviour& probe = spawn({component("ProbeA")});
  probe.ExecuteState<EnemyIdleState>();
  EXPECT_EQ(current(probe), "ProbeA");
  // The whole text is compared, with the type name and the enemy's object name in it, so rewording
  // the message breaks this test.
  EXPECT_TRUE(ek::Log::global().contains("COMPONENT EnemyIdleState IS NOT ATTACHED TO Probe"));
}

}  // namespace
