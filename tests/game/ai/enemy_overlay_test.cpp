// The developer overlay: its key shows, per awake enemy, the state, health and newest trace
// lines over the enemy, and hides them again; it counts the enemies killed.

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "enemy_fixture.h"
#include "game/ai/debug/enemy_debug_overlay.h"

namespace {

using enemytest::component;
using enemytest::enemy;

class EnemyOverlayTest : public enemytest::EnemyFixture {
 protected:
  // Filtering by object name keeps other texts in the world out of the result. The order is that
  // of the world's search, and the test relies on the state and health line coming first.
  std::vector<std::string> shownLines() {
    std::vector<std::string> lines;
    for (ek::Text* text : world->findObjectsOfType<ek::Text>())
      if (text->gameObject().name == "EnemyOverlayLine") lines.push_back(text->text);
    return lines;
  }
};

TEST_F(EnemyOverlayTest, KeyTogglesALabelPerAwakeEnemy) {
  loadEnemies({enemy("Awake", {4, 1}, {component("EnemyController", {{"enemyAwakeMode", "AlwaysAwake"}, {"health", 7}}),
                                       component("ProbeA")}),
               enemy("Asleep", {8, 1}, {component("EnemyController"), component("ProbeA")}),
               {{"name", "Overlay"}, {"components", {component("EnemyDebugOverlay")}}}});
  EXPECT_TRUE(shownLines().empty());
  tap(EnemyDebugOverlay::kToggleButton);
  step();
  std::vector<std::string> lines = shownLines();
  // One label is a heading line plus kTraceLines trace lines. A label for the sleeping enemy would
  // add lines and break the exact size.
  ASSERT_EQ(lines.size(), 1u + EnemyDebugOverlay::kTraceLines) << "one label, for the awake enemy only";
  EXPECT_EQ(lines[0], "ProbeA  HP 7");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "awake"), lines.end()) << "trace lines follow";
  tap(EnemyDebugOverlay::kToggleButton);
  step();
  EXPECT_TRUE(shownLines().empty());

  auto* overlay = world->find("Overlay")->getComponent<EnemyDebugOverlay>();
  EXPECT_EQ(overlay->enemiesKilled, 0);
  // Damage equal to the full health of 7 kills. The overlay is hidden at this point, so counting
  // does not depend on it being shown, and no step follows: the count must have risen by the time
  // the call returns.
  behaviourOf("Awake")->TakeDamage(7);
  EXPECT_EQ(overlay->enemiesKilled, 1) << "the death broadcast reaches the overlay's count";
}

}  // namespace
