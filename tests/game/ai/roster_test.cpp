// The roster's templates: every enemy loads and wakes, and the kinds with a rule of their
// own keep to it (the toad hops for ever, the zombie runs no state, the captain jumps a
// ledge instead of stopping at it).

#include <gtest/gtest.h>

#include <filesystem>

#include "enemy_fixture.h"
#include "game/ai/enemies/capitana_controller.h"
#include "game/ai/states/ground/enemy_jump_states.h"

namespace {

using enemytest::json;
using herotest::box;

// Places enemies from the templates under Enemies/ in small scenes built as JSON, steps the world
// and checks their states, positions and health. The placed helper names each scene object after
// its kind, so a test finds the enemy again through behaviourOf with the same string. A test loads
// its scene first and looks enemies up only afterwards.
class RosterTest : public enemytest::EnemyFixture {
 protected:
  static json placed(const std::string& kind, ek::Vec2 at, json fields = json::object()) {
    json object = {{"name", kind}, {"template", "Enemies/" + kind}, {"position", {at.x, at.y}}};
    if (!fields.empty()) object["fields"] = std::move(fields);
    return object;
  }
};

TEST_F(RosterTest, EveryEnemyTemplateLoadsAwakeAndTakesAHit) {
  std::vector<std::string> kinds;
  // The kinds are read from the folder, so a new template is tested without an edit here.
  // Directory order is unspecified, so no check may depend on which enemy stands where.
  for (const auto& entry : std::filesystem::directory_iterator(ektest::sourceDir() / "data/templates/Enemies"))
    if (entry.path().extension() == ".json") kinds.push_back(entry.path().stem().string());
  // Keeps the test from passing on an empty or half-read folder.
  ASSERT_GE(kinds.size(), 26u);
  json enemies = json::array();
  float x = 4;
  for (const std::string& kind : kinds) {
    // The fields below are keyed by the controller component's name, normally the kind plus
    // "Controller", as in CapitanaController. A template that breaks this pattern needs its own
    // case here.
    std::string controller = kind == "DemonNinja" ? "DemonPlayerController" : kind + "Controller";
    enemies.push_back(placed(kind, {x, 1.2f}, {{controller, {{"enemyAwakeMode", "AlwaysAwake"}, {"enemySleepMode", "NeverSleep"}}}}));
    x += 3;
  }
  // The ground runs from x = -10 to 110. Enemies start at 4 and stand 3 apart, so 26 kinds end at
  // 79 and the 37th would stand past the edge.
  ASSERT_NO_THROW(loadEnemies(enemies, {-20, 1}, json::array({box("Ground", "Ground", {50, -0.5f}, {120, 1})})));
  stepSeconds(2);
  for (const std::string& kind : kinds) {
    SCOPED_TRACE(kind);
    EnemyBehaviour* enemy = behaviourOf(kind);
    ASSERT_NE(enemy, nullptr);
    EXPECT_TRUE(enemy->enemyIsAwake);
    EXPECT_EQ(enemy->gameObject().tag, "Enemy");
    int before = enemy->health;
    enemy->TakeDamage(1);
    EXPECT_EQ(enemy->health, before - 1);
  }
}

TEST_F(RosterTest, HellToadHopsForEverAndZombieRunsNoState) {
  // The toad's island: x from 0 to 12.
  json terrain = {box("Island", "Ground", {6, -0.5f}, {12, 1}), box("Graves", "Ground", {-20, -0.5f}, {10, 1})};
  loadEnemies({placed("HellToad", {4, 0.5f}), placed("Zombie", {-20, 1})}, {-22, 1}, terrain);
  EnemyBehaviour& toad = *behaviourOf("HellToad");
  EnemyBehaviour& zombie = *behaviourOf("Zombie");
  toad.OnVisible();
  zombie.OnVisible();
  step(2);
  ASSERT_TRUE(toad.enemyIsAwake);
  EXPECT_TRUE(zombie.enemyIsAwake);
  EXPECT_EQ(zombie.currentState, nullptr);
  int hops = 0;
  bool wasUp = false;
  for (int frame = 0; frame < 60 * 12; ++frame) {
    step();
    ASSERT_EQ(current(toad), "HellToadChasePlayerState") << "frame " << frame;
    ASSERT_GT(toad.transform().position().y, 0.2f) << "turns at the island's edges, never falls off";
    // Only the change from low to high counts, so a hop that stays above 0.9 for many frames is
    // counted once.
    bool up = toad.transform().position().y > 0.9f;
    if (up && !wasUp) ++hops;
    wasUp = up;
  }
  EXPECT_GE(hops, 6) << "it keeps hopping";
  EXPECT_EQ(zombie.currentState, nullptr);
  zombie.TakeDamage(5);
  EXPECT_EQ(zombie.health, 15) << "a zombie still takes damage";
}

TEST_F(RosterTest, CaptainJumpsOverALedgeInsteadOfStopping) {
  json terrain = {box("Near", "Ground", {0, -0.5f}, {10, 1}), box("Far", "Ground", {10, -0.5f}, {6, 1})};
  // The captain chases right from the near island; the hero waits on the far one.
  json fields = {{"CapitanaController", {{"enemyAwakeMode", "AlwaysAwake"}}},
                 {"CapitanaIdleState", {{"stateExitTime", 0.1}, {"stateExitTimeMax", -1}}}};
  // The near island ends at x = 5 and the far one begins at 7, so the captain must cross a gap of
  // 2 to reach the hero.
  loadEnemies({placed("Capitana", {3, 1}, fields)}, {8.5f, 1}, terrain);
  EnemyBehaviour& captain = *behaviourOf("Capitana");
  bool jumped = stepUntil([&] { return captain.CurrentStateIs<CapitanaJumpState>(); }, 6);
  ASSERT_TRUE(jumped) << captain.debugLog;
  EXPECT_NE(captain.debugLog.find("a ledge ahead: jump"), std::string::npos);
  // Past 7.2 it is over the far island, and the height band rules out both the top of the jump and
  // a fall into the gap.
  EXPECT_TRUE(stepUntil([&] { return captain.transform().position().x > 7.2f && captain.transform().position().y > 0.5f &&
                                     captain.transform().position().y < 1.2f; },
                        4))
      << "landed on the far island at x " << captain.transform().position().x;
}

}  // namespace
