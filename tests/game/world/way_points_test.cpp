// Point lists and the movers that travel them: wrap and ping-pong orders, one-lap runs,
// command movers switched by a trigger, random points, bobbing and the snake's trailing parts.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.h"
#include "game/world/follow_way_points.h"
#include "game/world/follow_way_points_controller.h"
#include "game/world/snake_body.h"
#include "game/world/wave_movement.h"
#include "game/world/way_point_manager.h"
#include "game/world/way_points_manager.h"
#include "support/world_fixture.h"

namespace {

using nlohmann::json;

/// A list object at `at` whose children are points at the given positions.
json pointList(const std::string& name, const std::string& component, std::vector<ek::Vec2> points,
               json fields = json::object(), ek::Vec2 at = {}) {
  // Starts as an explicit array so that a list without points still gets an empty children array
  // and not a null value.
  json children = json::array();
  // Children are placed relative to the list, so its position is subtracted to make the points
  // land where the caller asked. For a list at (4, 5) the point (6, 5) is stored as (2, 0).
  for (std::size_t i = 0; i < points.size(); ++i)
    children.push_back({{"name", "P" + std::to_string(i)}, {"position", {points[i].x - at.x, points[i].y - at.y}}});
  // The type is set last, on a copy, so it wins over any type in the fields. Setting a key also
  // turns a null value into an object, so empty braces work as fields.
  json component_ = fields;
  component_["type"] = component;
  return {{"name", name}, {"position", {at.x, at.y}}, {"components", {component_}}, {"children", children}};
}

class WayPointsTest : public ektest::WorldFixture {
 protected:
  ek::Vec2 at(const std::string& name) { return world->find(name)->transform().position().xy(); }
};

// The points lie at x = 0, 1 and 2, so each expected number is both a point's index and the x it
// answers with.
struct OrderCase {
  const char* name;
  bool hasReturn;
  std::vector<int> order;
};
class WayPointsOrderTest : public WayPointsTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(WayPointsOrderTest, HandsOutPointsInItsOrder) {
  const OrderCase& c = GetParam();
  loadScene("Lists", {{"objects", {pointList("List", "WayPointsManager", {{0, 0}, {1, 0}, {2, 0}},
                                             {{"hasReturn", c.hasReturn}})}}});
  auto* list = world->find("List")->getComponent<WayPointsManager>();
  std::vector<int> got;
  // As many requests are made as the case lists, so a longer order tests more turns without a
  // change here.
  for (std::size_t i = 0; i < c.order.size(); ++i) got.push_back(static_cast<int>(list->GetNextPoint().x));
  EXPECT_EQ(got, c.order);
}

// Wrapping goes from the last point straight to the first. Ping-pong hands out the far end twice
// in a row, as 2, 2, but the start once, as 1, 0, 1. Both cases run long enough to show this a
// second time or to pass the wrap twice.
INSTANTIATE_TEST_SUITE_P(Orders, WayPointsOrderTest,
                         ::testing::Values(OrderCase{"Wrap", false, {0, 1, 2, 0, 1, 2, 0}},
                                           OrderCase{"PingPong", true, {0, 1, 2, 2, 1, 0, 1, 2, 2, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WayPointsTest, TheLoopClosesOnTheRequestAfterTheFirstReturnToTheStart) {
  loadScene("Lists", {{"objects", {pointList("List", "WayPointsManager", {{0, 0}, {1, 0}, {2, 0}})}}});
  auto* list = world->find("List")->getComponent<WayPointsManager>();
  // The fourth request is the one that returns to the start, yet the loop still counts as open.
  // The request after it closes the loop, which gives a mover time to travel to that point.
  for (int i = 0; i < 4; ++i) {
    list->GetNextPoint();  // 0, 1, 2, 0
    EXPECT_FALSE(list->LoopClosed()) << "request " << i;
  }
  list->GetNextPoint();
  EXPECT_TRUE(list->LoopClosed());
  // Restart clears the closed flag and the place in the list. The fifth request had moved on to
  // point 1, so without the reset the next answer would be 2.
  list->Restart();
  EXPECT_FALSE(list->LoopClosed());
  EXPECT_EQ(list->GetNextPoint().x, 0);
}

TEST_F(WayPointsTest, AnEmptyListAnswersWithItsOwnPositionAndNoRandomPoint) {
  // Many has no children and sits at (4, 5), so its answer cannot be mistaken for a default of (0,
  // 0).
  loadScene("Lists", {{"objects", {pointList("Many", "WayPointsManager", {}, {}, {4, 5}),
                                   pointList("Few", "WayPointManager", {{1, 1}})}}});
  auto* many = world->find("Many")->getComponent<WayPointsManager>();
  EXPECT_EQ(many->GetNextPoint(), (ek::Vec2{4, 5}));
  // With no points, the position request falls back to the list's own place while the transform
  // request returns null. Callers of the transform form have to check for that.
  EXPECT_EQ(many->GetNextTransformPoint(), nullptr);
  EXPECT_TRUE(many->GetAllPoints().empty());
  auto* few = world->find("Few")->getComponent<WayPointManager>();
  // Random choice leaves out the list object and the last descendant. With a single point those
  // two are everything there is, so the result is empty.
  EXPECT_FALSE(few->GetRandomPoint().has_value()) << "the list and one point: nothing between them";
}

TEST_F(WayPointsTest, ARandomPointIsNeverTheListItselfNorItsLastDescendant) {
  // Points 0..3 at x = 1..4; the last one has a child of its own at x = 9 (the last descendant).
  json list = pointList("List", "WayPointManager", {{1, 0}, {2, 0}, {3, 0}, {4, 0}});
  // Tip is 5 units from its parent at x = 4, which puts it at x = 9. It takes the excluded last
  // place, so the point at x = 4 can be drawn.
  list["children"][3]["children"] = json::array({{{"name", "Tip"}, {"position", {5, 0}}}});
  loadScene("Lists", {{"objects", {list}}});
  auto* points = world->find("List")->getComponent<WayPointManager>();
  // One counter for each whole x from 0 to 9, so the list at 0 and the tip at 9 have slots of
  // their own that must stay at zero.
  std::vector<int> seen(10, 0);
  // With 400 draws over four points, an even choice leaves practically no chance of missing one of
  // them.
  for (int i = 0; i < 400; ++i) {
    std::optional<ek::Vec2> p = points->GetRandomPoint();
    ASSERT_TRUE(p.has_value());
    seen[static_cast<std::size_t>(p->x)]++;
  }
  EXPECT_EQ(seen[0], 0) << "the list object";
  EXPECT_EQ(seen[9], 0) << "the last descendant";
  for (int x = 1; x <= 4; ++x) EXPECT_GT(seen[static_cast<std::size_t>(x)], 0) << "point at x = " << x;
}

TEST_F(WayPointsTest, StandByKeepsTheListWhereItIsAcrossARestart) {
  loadScene("Lists", {{"objects", {pointList("List", "WayPointManager", {{0, 0}, {1, 0}, {2, 0}})}}});
  auto* list = world->find("List")->getComponent<WayPointManager>();
  // The first request answers point 0 and the second point 1, so point 1 is the current target
  // when the list is put in stand-by.
  list->GetNextPoint();
  list->GetNextPoint();  // heading for point 1
  list->PutInStandBy();
  // In stand-by a restart does not go back to point 0. It makes the next request repeat the
  // current target, where an ordinary request would have moved on to point 2.
  list->RestartWayPoints();
  EXPECT_EQ(list->GetNextPoint().x, 1) << "the point it was heading for, again";
  list->Restore();
  list->RestartWayPoints();
  EXPECT_EQ(list->GetNextPoint().x, 0);
  // These two requests answer points 1 and 2, so the one after them has to wrap.
  list->GetNextPoint();
  list->GetNextPoint();
  EXPECT_EQ(list->GetNextPoint().x, 0) << "wraps past the end";
}

// A lap mover on A (0,0), B (2,0), C (2,2), started externally.
class LapMoverTest : public WayPointsTest {
 protected:
  // The platform starts at (0, 0), on point A. Because it is activated externally it must not move
  // until a test calls Activate. Tests that load a scene of their own have to fetch the mover
  // again.
  void SetUp() override {
    loadScene("Laps", {{"objects",
                        {pointList("Path", "WayPointsManager", {{0, 0}, {2, 0}, {2, 2}}),
                         {{"name", "Platform"},
                          {"components",
                           {{{"type", "FollowWayPoints"}, {"activateExternaly", true}, {"speed", 4},
                             {"delayBetwenPoints", 0.5}, {"wayPointsManager", "/Path"}}}}}}}});
    mover = world->find("Platform")->getComponent<FollowWayPoints>();
  }
  FollowWayPoints* mover = nullptr;
};

TEST_F(LapMoverTest, OneLapVisitsEveryPointPausingAndStopsWhereItStarted) {
  step(10);
  EXPECT_EQ(at("Platform"), (ek::Vec2{0, 0})) << "waits for Activate";
  mover->Activate();
  std::vector<ek::Vec2> pauses;
  bool wasActive = true;
  // The condition runs as the world steps and notes the position whenever active falls from true
  // to false. The stops are A, where the platform already stands, then B, C and A again, so the
  // lap ends with the fourth. Travel of about 1.7 s plus the pauses fits easily in 10 s.
  ASSERT_TRUE(stepUntil([&] {
    if (wasActive && !mover->active) pauses.push_back(at("Platform"));
    wasActive = mover->active;
    return !mover->active && pauses.size() == 4;
  }, 10));
  ASSERT_EQ(pauses.size(), 4u);
  EXPECT_NEAR(pauses[1].x, 2, 0.1f);
  EXPECT_NEAR(pauses[2].y, 2, 0.1f);
  EXPECT_NEAR(ek::Vec2::distance(pauses[3], {0, 0}), 0, 0.1f) << "back at A";
  // It ends its lap there, with no pause to restart it.
  stepSeconds(2);
  EXPECT_FALSE(mover->active);
  EXPECT_NEAR(ek::Vec2::distance(at("Platform"), {0, 0}), 0, 0.1f);

  mover->Activate();  // the next lap runs the same way
  // The pause at A takes 0.5 s and the 2 units to B another 0.5 s. At 1.2 s the platform is
  // therefore standing at B, partway through its pause there.
  stepSeconds(1.2);
  EXPECT_GT(at("Platform").x, 1.9f);
}

TEST_F(LapMoverTest, ASelfStartedMoverSetsOffAfterItsDelayAndKeepsGoing) {
  // This scene takes the place of the one from SetUp, so the mover pointer is stale until it is
  // fetched again below.
  loadScene("Loop", {{"objects",
                      {pointList("Path", "WayPointsManager", {{0, 0}, {3, 0}}),
                       {{"name", "Platform"},
                        {"components",
                         {{{"type", "FollowWayPoints"}, {"activationDelay", 1}, {"speed", 6}, {"wayPointsManager", "/Path"}}}}}}}});
  mover = world->find("Platform")->getComponent<FollowWayPoints>();
  // Just before the 1 s activation delay ends, so the mover must still be waiting.
  stepSeconds(0.9);
  EXPECT_FALSE(mover->active);
  float farthest = 0;
  int returns = 0;
  bool goingOut = true;
  // Six seconds at 60 steps each. One way is 3 units at 6 units/s, or half a second, so even with
  // pauses there is time for at least two returns.
  for (int i = 0; i < 60 * 6; ++i) {
    step();
    float x = at("Platform").x;
    farthest = std::max(farthest, x);
    // A return counts after the platform has been near the far end and then near the start. The
    // two separate thresholds keep several frames spent close to one end from being counted more
    // than once.
    if (goingOut && x > 2.9f) goingOut = false;
    if (!goingOut && x < 0.1f) {
      ++returns;
      goingOut = true;
    }
  }
  EXPECT_NEAR(farthest, 3, 0.1f);
  EXPECT_GE(returns, 2) << "wraps round without stopping";
}

TEST_F(LapMoverTest, APingPongMoverReversesAtBothEnds) {
  loadScene("PingPong", {{"objects",
                          {pointList("Path", "WayPointsManager", {{0, 0}, {2, 0}, {4, 0}}, {{"hasReturn", true}}),
                           {{"name", "Platform"},
                            {"components", {{{"type", "FollowWayPoints"}, {"speed", 8}, {"wayPointsManager", "/Path"}}}}}}}});
  // The x positions where the mover turns round, over two round trips.
  std::vector<int> turns;
  float lastX = 0, lastStep = 0;
  for (int i = 0; i < 60 * 5; ++i) {
    step();
    float x = at("Platform").x, dx = x - lastX;
    // Frames without movement are skipped, so a pause at a point does not hide or fake a turn.
    if (dx != 0) {
      // A turn is a change of sign between this move and the last real one. The x before this move
      // is the farthest reached, and rounding takes away the part of a step by which it may miss
      // the point.
      if (lastStep != 0 && (dx > 0) != (lastStep > 0)) turns.push_back(static_cast<int>(std::lround(lastX)));
      lastStep = dx;
    }
    lastX = x;
  }
  ASSERT_GE(turns.size(), 3u);
  // The middle point at x = 2 must not appear, since the mover passes through it in both
  // directions without turning.
  EXPECT_EQ(turns[0], 4);
  EXPECT_EQ(turns[1], 0);
  EXPECT_EQ(turns[2], 4);
}

TEST_F(WayPointsTest, ACommandMoverFreezesWhenTheHeroLeavesItsTriggerAndResumesOnReentry) {
  json zone = {{"name", "Zone"},
               {"layer", "Trigger"},
               {"position", {0, 0}},
               {"components",
                {{{"type", "RigidBody2D"}, {"bodyType", "Static"}},
                 {{"type", "BoxCollider2D"}, {"size", {2, 2}}, {"isTrigger", true}},
                 {{"type", "FollowWayPointsActivator"}, {"followWayPointsController", "/Lift"}}}}};
  json hero = {{"name", "Visitor"},
               {"tag", "Player"},
               {"layer", "Player"},
               {"position", {0, 0}},
               {"components",
                {{{"type", "RigidBody2D"}, {"bodyType", "Dynamic"}, {"gravityScale", 0}}, {{"type", "BoxCollider2D"}, {"size", {0.5, 0.5}}}}}};
  // The lift starts on the second point, (10, 10), and heads for the first, (10, 0). The visitor
  // begins inside the zone, so the lift is switched on in the first steps. It has no gravity, so
  // it stays there.
  loadScene("Lift", {{"objects",
                      {pointList("Path", "WayPointManager", {{10, 0}, {10, 10}}), zone, hero,
                       {{"name", "Lift"},
                        {"position", {10, 10}},
                        {"components",
                         {{{"type", "FollowWayPointsController"}, {"speed", 5}, {"wayPointManager", "/Path"}}}}}}}});
  auto* lift = world->find("Lift")->getComponent<FollowWayPointsController>();
  step(3);
  EXPECT_TRUE(lift->active);
  stepSeconds(1);
  float y = at("Lift").y;
  EXPECT_NEAR(y, 5, 0.3f) << "heading for the first point at 5 units/s";
  world->find("Visitor")->transform().setPosition({5, 0, 0});  // out of the zone
  // The zone reaches to x = 1 and the visitor now stands at x = 5. A few steps let the exit arrive
  // and switch the lift off.
  step(3);
  EXPECT_FALSE(lift->active);
  float frozen = at("Lift").y;
  stepSeconds(1);
  // Compared exactly, since a frozen lift must not creep at all.
  EXPECT_EQ(at("Lift").y, frozen);
  world->find("Visitor")->transform().setPosition({0, 0, 0});
  // About 5 units are left, roughly a second of travel. Had re-entry asked the list for a new
  // point, the lift would have gone back up to y = 10.
  ASSERT_TRUE(stepUntil([&] { return lift->reachedTarget; }, 3));
  EXPECT_NEAR(at("Lift").y, 0, 0.1f) << "the same point as before";
  EXPECT_NEAR(at("Lift").x, 10, 0.01f);
  stepSeconds(1.1);  // the change delay, then on to the second point
  EXPECT_GT(at("Lift").y, 0.2f);
}

TEST_F(WayPointsTest, BobbersSwingOnACosineAndADisabledOneResumesWhereItStopped) {
  loadScene("Bob", {{"objects",
                     {{{"name", "Parent"},
                       {"children",
                        {{{"name", "Clocked"}, {"position", {3, 0}},
                          {"components", {{{"type", "WaveMovement"}, {"speed", 2}, {"amplitude", 0.5}}}}},
                         {{"name", "Own"}, {"components", {{{"type", "WaveMovementGameObject"}, {"speed", 2}, {"amplitude", 0.5}}}}}}}}}}});
  auto* clocked = world->find("Clocked");
  auto* own = world->find("Own")->getComponent<WaveMovementGameObject>();
  stepSeconds(1);
  // Clocked takes its phase from the world clock, while Own counts in a time field of its own.
  // After this the two are checked against different clocks.
  float t = static_cast<float>(world->clock().time());
  EXPECT_NEAR(clocked->transform().localPosition().x, 3, 1e-5f) << "keeps its x";
  // The wave sets the local y directly: it starts at its peak of 0.5 and swings between -0.5 and
  // 0.5.
  EXPECT_NEAR(clocked->transform().localPosition().y, std::cos(t * 2) * 0.5f, 1e-4f);
  own->setEnabled(false);
  stepSeconds(2);
  own->setEnabled(true);
  step();
  // About 3 s have passed in the world, but the disabled bobber has counted 1 s plus the step
  // after it was enabled. The tolerance is a little more than one step of 1/60 s.
  EXPECT_NEAR(own->time, 1 + 1.0f / 60, 0.02f) << "its clock stood still while disabled";
  EXPECT_NEAR(own->transform().localPosition().y, std::cos(own->time * 2) * 0.5f, 1e-4f);
}

TEST_F(WayPointsTest, AFreeSnakePartTrailsThePartAheadAtItsRange) {
  // The neck follows the body component on the head, and the tail follows the neck. Each of the
  // two has a movementRange of 1.5, the distance that the checks below expect between neighbours.
  loadScene("Snake", {{"objects",
                       {{{"name", "Snake"},
                         {"components", {{{"type", "SnakeHeadController"}, {"snakeBodyParts", {"Neck", "Tail"}}}, {{"type", "SnakeBodyController"}}}},
                         {"children",
                          {{{"name", "Neck"}, {"position", {-1, 0}},
                            {"components", {{{"type", "SnakeBodyController"}, {"canMoveFree", true}, {"movementRange", 1.5},
                                             {"nextBodyPart", "/Snake:SnakeBodyController"}}}}},
                           {{"name", "Tail"}, {"position", {-2, 0}},
                            {"components", {{{"type", "SnakeBodyController"}, {"canMoveFree", true}, {"movementRange", 1.5},
                                             {"nextBodyPart", "../Neck"}}}}}}}}}}});
  // The head is a body part too (the one the neck follows), with nothing ahead of it.
  ek::GameObject* snake = world->find("Snake");
  auto* head = snake->getComponent<SnakeHeadController>();
  // Building moves the parts from under the snake to an object named SnakeBody. From then on they
  // trail by their own movement, not as direct children of the snake.
  head->BuildSnakeBody();
  ASSERT_NE(world->find("SnakeBody"), nullptr);
  EXPECT_EQ(world->find("Neck")->transform().parent(), &world->find("SnakeBody")->transform());
  // 120 steps of 5/60 units raise the head by 10 units in two seconds, much farther than the two
  // ranges together, so the parts have to follow.
  for (int i = 0; i < 120; ++i) {
    snake->transform().translate({0, 5.0f / 60, 0});  // the head climbs straight up
    step();
  }
  stepSeconds(1);  // and stops; the parts settle behind it
  ek::Vec2 headAt = snake->transform().position().xy();
  EXPECT_NEAR(ek::Vec2::distance(at("Neck"), headAt), 1.5f, 0.3f);
  EXPECT_NEAR(ek::Vec2::distance(at("Tail"), at("Neck")), 1.5f, 0.3f);
  // Distances alone would also fit a folded body. The tail lying lower than the neck shows that
  // the parts line up behind the climbing head.
  EXPECT_LT(at("Tail").y, at("Neck").y);
  head->DestroySnakeBody();
  // The step lets the removal take effect before the parts are looked up by name.
  step();
  EXPECT_EQ(world->find("Neck"), nullptr);
  head->BuildSnakeBody();
  EXPECT_EQ(world->find("SnakeBody"), nullptr) << "a destroyed body is never built again";
}

}  // namespace
