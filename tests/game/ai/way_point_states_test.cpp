// States that use point lists: the waypoint patrol (and its refusal while the hero is seen)
// and the teleport (beside the hero, or back where it was when there is no ground there).

#include <gtest/gtest.h>

#include "enemy_fixture.h"
#include "game/ai/states/attack/enemy_teleport_state.h"

namespace {

using enemytest::component;
using enemytest::enemy;
using enemytest::json;
using herotest::box;

// Builds enemies from single components, without templates, and runs the states that move them
// between points or to the hero. Each scene holds the point lists, sensors and ground that its
// state refers to by name. The tests then step past the state's own delays and judge it by the
// enemy's position and its stateFinished flag.
class WayPointStatesTest : public enemytest::EnemyFixture {
 protected:
  // Makes one child per point, named P0, P1 and so on in the order given. The holder has no
  // position of its own, so the children's positions are also world positions.
  static json points(const std::string& name, std::vector<ek::Vec2> at) {
    json children = json::array();
    for (std::size_t i = 0; i < at.size(); ++i)
      children.push_back({{"name", "P" + std::to_string(i)}, {"position", {at[i].x, at[i].y}}});
    return {{"name", name}, {"components", {component("WayPointsManager")}}, {"children", children}};
  }
  static json zombie() { return component("ZombieController", {{"enemyAwakeMode", "AlwaysAwake"}}); }
};

TEST_F(WayPointStatesTest, PatrolVisitsItsPointsAndRefusesWhileTheHeroIsSeen) {
  json eye = enemytest::raySensor("Eye", {0, 0}, 0, 3, {"Player"});
  // The sensor is the first component of the object raySensor returns. As a circle it sees the
  // hero on either side, whichever way the flyer faces.
  eye["components"][0]["layerCheckerType"] = "Circle";
  json patrol = component("FollowWayPointsWalkingState", {{"wayPointsManager", "/Route"},
                                                          {"canFly", true},
                                                          {"takeRotationPoints", true},
                                                          {"speed", 4},
                                                          {"delayBetwenPoints", 0.2},
                                                          {"enemyVision", "Eye"}});
  // The flyer starts on the first point, and the hero at x = -20 is far outside the eye's reach of
  // 3, so the patrol may begin.
  loadEnemies({points("Route", {{0, 3}, {6, 3}}), enemy("Flyer", {0, 3}, {component("CentinelController"), patrol}, {eye})},
              {-20, 1});
  EnemyBehaviour& flyer = *behaviourOf("Flyer");
  flyer.OnVisible();
  step(2);
  ASSERT_EQ(current(flyer), "FollowWayPointsWalkingState");
  // The nearest x is gathered only after the far point was reached. Otherwise the start at x = 0
  // would already count as the return.
  float farthest = 0, nearest = 10;
  // A leg of 6 at speed 4 takes 1.5 seconds plus the 0.2 delay, so six seconds leave ample room
  // for the way out and back.
  for (int frame = 0; frame < 60 * 6; ++frame) {
    step();
    farthest = std::max(farthest, flyer.transform().position().x);
    if (farthest > 5.8f) nearest = std::min(nearest, flyer.transform().position().x);
  }
  EXPECT_GT(farthest, 5.8f) << "reached the far point";
  EXPECT_LT(nearest, 0.3f) << "and came back to the first";
  // One unit away is well inside the eye's reach, but nothing changes until frames run, so the
  // patrol still counts as unfinished on the next line.
  hero->UpdatePosition(flyer.transform().position().x + 1, flyer.transform().position().y);
  EXPECT_FALSE(flyer.stateFinished);
  step(3);  // the hero's body follows at the next physics step
  EXPECT_TRUE(flyer.stateFinished) << "a running patrol ends";
  EXPECT_FALSE(flyer.enemyStates[0]->StateCanBeExecuted()) << "the hero is seen: no patrol";
}

TEST_F(WayPointStatesTest, TeleportLandsBesideTheHeroOrGoesBackWithoutGround) {
  auto teleport = [] {
    return component("EnemyTeleportState", {{"teleportNextToPlayer", true},
                                            {"teleportOffset", {4, 0}},
                                            {"teleportDelay", 0.2},
                                            {"groundChecker", "Feet"},
                                            {"invisibleReporter", "Sprite"}});
  };
  json sprite = {{"name", "Sprite"}, {"components", {component("SpriteRenderer"), component("InvisibleReporter", {{"targetReport", ".."}})}}};
  // The ray starts 0.5 below the enemy and reaches 0.3 down. From a height of 0.55 it starts 0.05
  // above the ground and so finds it.
  json feet = enemytest::raySensor("Feet", {0, -0.5f}, 270, 0.3f, {"Ground"});
  // Ground only from x = -8 to 8: with the hero at 6.5 most draws on its right find none.
  json terrain = {box("Island", "Ground", {0, -0.5f}, {16, 1})};
  json enemies = json::array();
  // Eight enemies give eight draws, so that both outcomes turn up. They start from x = -6 to 1, at
  // least 5.5 from the hero, so one that went back cannot be mistaken for one that landed within
  // 4.
  for (int i = 0; i < 8; ++i)
    enemies.push_back(enemy("Blinker" + std::to_string(i), {-6.0f + static_cast<float>(i), 0.55f}, {zombie(), teleport()}, {sprite, feet}));
  loadEnemies(enemies, {6.5f, 1}, terrain);
  std::vector<float> before;
  for (int i = 0; i < 8; ++i) {
    EnemyBehaviour& e = *behaviourOf("Blinker" + std::to_string(i));
    // The start is noted before the state runs, because the way back is judged against it.
    before.push_back(e.transform().position().x);
    e.ForceExecutionState(e.enemyStates[0]);
  }
  // Just past the 0.2 delay, while the sprite is still hidden.
  stepSeconds(0.25);
  EXPECT_FALSE(world->find("Blinker0")->transform().find("Sprite")->gameObject().activeSelf()) << "vanished";
  stepSeconds(0.6);
  float heroX = hero->transform().position().x;
  int beside = 0, back = 0;
  for (int i = 0; i < 8; ++i) {
    EnemyBehaviour& e = *behaviourOf("Blinker" + std::to_string(i));
    SCOPED_TRACE(i);
    EXPECT_TRUE(e.transform().find("Sprite")->gameObject().activeSelf()) << "shown again";
    EXPECT_TRUE(e.stateFinished);
    float x = e.transform().position().x;
    float off = std::fabs(x - heroX);
    // A landing beside the hero lies 1.2 to 4 away on either side, at the height it left from. The
    // small margins allow for float rounding.
    if (off >= 1.2f - 1e-3f && off <= 4.0f + 1e-3f && std::fabs(e.transform().position().y - 0.55f) < 1e-3f) ++beside;
    else if (std::fabs(x - before[static_cast<std::size_t>(i)]) < 1e-3f) ++back;
    else ADD_FAILURE() << "landed at " << x;
  }
  EXPECT_GT(beside, 0);
  EXPECT_GT(back, 0) << "some draws fall beyond the island's edge";
}

}  // namespace
