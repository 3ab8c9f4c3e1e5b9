// Traps, levers and gates, the chain lift, carrying platforms, platforms that set off when
// touched, and pendulums.

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "game/flow/game_manager.h"
#include "game/player/animation/animator_controller.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/damage_feedback_effect.h"
#include "game/world/breakable_platform_controller.h"
#include "game/world/follow_way_points_controller.h"
#include "game/world/lever_controller.h"
#include "game/world/move_trap.h"
#include "game/world/pendulum_controller.h"
#include "game/world/platform_chain.h"
#include "game/player/hero_fixture.h"

namespace {

using nlohmann::json;

/// A dynamic box tagged "Player" (a stand-in hero that only falls and touches).
json visitor(ek::Vec2 at) {
  return {{"name", "Visitor"},
          {"tag", "Player"},
          {"layer", "Player"},
          {"position", {at.x, at.y}},
          {"components",
           {{{"type", "RigidBody2D"}, {"bodyType", "Dynamic"}}, {{"type", "BoxCollider2D"}, {"size", {0.6, 0.6}}}}}};
}

// Builds four objects in a fixed order: Block, Warning, Plate, Visitor. Tests reach the visitor as
// objects[3] and its body as components[0], so a new object belongs at the end of the list. The
// visitor starts at the centre of the 2 x 2 trigger plate at (10, 0), so the trap is set off in
// the first steps without anyone being moved.
json trapScene(json activatorFields) {
  json activator = {{"type", "TrapActivator"}, {"moveTrap", "/Block:MoveTrap"}, {"activateObject", "/Warning"},
                    {"activationSfx", "sounds/trap.wav"}};
  // The caller's fields are laid over the defaults by key, so a test can replace a default such as
  // activateObject as well as add speed or moveTrapDirection.
  for (const auto& [k, v] : activatorFields.items()) activator[k] = v;
  return {{"objects",
           {{{"name", "Block"}, {"position", {0, 5}}, {"components", {{{"type", "MoveTrap"}}}}},
            {{"name", "Warning"}, {"active", false}},
            {{"name", "Plate"},
             {"layer", "Trigger"},
             {"position", {10, 0}},
             {"components",
              {{{"type", "RigidBody2D"}, {"bodyType", "Static"}},
               {{"type", "BoxCollider2D"}, {"size", {2, 2}}, {"isTrigger", true}},
               activator}}},
            visitor({10, 0})}}};
}

// Both helpers look the object up by name on each call and use the result directly, so the name
// must exist in the scene loaded last. The fixture keeps no pointers of its own, which lets each
// test load a different scene.
class MechanismsTest : public ektest::WorldFixture {
 protected:
  ek::Vec2 at(const std::string& name) { return world->find(name)->transform().position().xy(); }
  // Jumps the visitor by setting the position of its rigid body. Let a few steps run afterwards
  // before checking trigger or contact results, since those are worked out while the world steps.
  void moveVisitor(ek::Vec2 to) {
    world->find("Visitor")->getComponent<ek::RigidBody2D>()->setPosition(to);
  }
};

TEST_F(MechanismsTest, ATrapFiresOnceAndADiagonalLaunchMovesAlongBothAxes) {
  json scene = trapScene({{"moveTrapDirection", "RightUpDiagonal"}, {"speed", 12}});
  // The scene has no floor. Without gravity the visitor hovers on the plate until the test moves
  // it, instead of falling out of the trigger.
  scene["objects"][3]["components"][0]["gravityScale"] = 0;
  loadScene("Trap", scene);
  step(2);
  auto* activator = world->find("Plate")->getComponent<TrapActivator>();
  EXPECT_TRUE(activator->active);
  EXPECT_TRUE(world->find("Warning")->activeSelf());
  // The start is read after the trap has already been set off, so the check measures exactly one
  // second of travel and not the movement of the first two steps.
  ek::Vec2 start = at("Block");
  stepSeconds(1);
  // The speed applies to each axis in full: 12 units/s for 1 s gives 12 across and 12 up, about 17
  // along the diagonal. A direction scaled to length 1 would give about 8.5 on each axis and fail
  // here.
  EXPECT_NEAR(at("Block").x - start.x, 12, 0.3f);
  EXPECT_NEAR(at("Block").y - start.y, 12, 0.3f);
  // Out and back in: nothing new.
  moveVisitor({30, 0});
  // The steps let the exit register before the visitor is put back, so the return counts as a
  // fresh entry into the trigger.
  step(3);
  moveVisitor({10, 0});
  step(3);
  // The direction keeps its raw form (1, 1), the value behind the per-axis speed checked above.
  EXPECT_TRUE(world->find("Block")->getComponent<MoveTrap>()->direction == (ek::Vec2{1, 1}));
}

TEST_F(MechanismsTest, AReturningTrapTurnsRoundAfterItsDelayAndStopsAtItsStart) {
  json scene = trapScene({{"moveTrapDirection", "Left"}, {"speed", 12}, {"returnDelay", 2}, {"returnSpeed", 12}});
  scene["objects"][3]["components"][0]["gravityScale"] = 0;
  loadScene("Trap", scene);
  auto* trap = world->find("Block")->getComponent<MoveTrap>();
  // Just short of the 2 s return delay: 12 units/s for 1.9 s puts the block near x = -22.8, still
  // outward bound, so the return flag must be down.
  stepSeconds(1.9);
  EXPECT_LT(at("Block").x, -20);
  EXPECT_FALSE(trap->returnToOriginalPosition);
  // The way back is as long as the way out, about 24 units, and takes about 2 s at the same speed.
  // With the rest of the delay that fits well inside the 5 s limit. The trap clears ableToMove by
  // itself on arrival.
  ASSERT_TRUE(stepUntil([&] { return !trap->ableToMove; }, 5));
  EXPECT_NEAR(ek::Vec2::distance(at("Block"), {0, 5}), 0, 0.1f);
  // One more second would carry a trap that was still moving 12 units past its start, so this
  // tells a real stop from a passing hit.
  stepSeconds(1);
  EXPECT_NEAR(ek::Vec2::distance(at("Block"), {0, 5}), 0, 0.1f) << "and stays there";
}

TEST_F(MechanismsTest, ATrapThatNeverReturnsStopsThreeHundredUnitsAway) {
  json scene = trapScene({{"moveTrapDirection", "Down"}, {"speed", 30}});
  scene["objects"][3]["components"][0]["gravityScale"] = 0;
  loadScene("Trap", scene);
  auto* trap = world->find("Block")->getComponent<MoveTrap>();
  // The trap must be seen moving first. Otherwise one that never started would meet the wait below
  // at once, as its ableToMove would already be false.
  step(2);
  ASSERT_TRUE(trap->ableToMove);
  // 300 units at 30 units/s take 10 s, and the 15 s limit leaves room for that. The block ends
  // near y = -295; the tolerance of 1 covers the half unit it travels in a single step of 1/60 s.
  ASSERT_TRUE(stepUntil([&] { return !trap->ableToMove; }, 15));
  EXPECT_NEAR(5 - at("Block").y, 300, 1);
}

// A lever that drives one gate, resting hidden.
class LeverTest : public MechanismsTest {
 protected:
  // Loads the lever and its gate and keeps pointers to both controllers, which stay usable as long
  // as a test does not load another scene. The gate starts in IdleHide, so the first pull raises
  // it and the next one hides it.
  void SetUp() override {
    // One animator description with all six states is put on both the lever and the gate, each
    // paired with its own AnimatorController. A path that starts with a colon names a component on
    // the same object.
    json animator = {{"type", "Animator"},
                     {"states", json::array({{{"name", "MoveRight"}}, {{"name", "MoveLeft"}}, {{"name", "Rise"}},
                                             {{"name", "Hide"}}, {{"name", "IdleRise"}}, {{"name", "IdleHide"}}})}};
    loadScene("Lever", {{"objects",
                         {{{"name", "Lever"},
                           {"components",
                            {animator, {{"type", "AnimatorController"}},
                             {{"type", "LeverController"}, {"mechanisms", {"/Gate"}}, {"animatorController", ":AnimatorController"}}}}},
                          {{"name", "Gate"},
                           {"components",
                            {animator, {{"type", "AnimatorController"}},
                             {{"type", "BlockerMechanism"}, {"blockerMechanismState", "IdleHide"},
                              {"animatorController", ":AnimatorController"}, {"mechanismSfx", "sounds/gate.wav"}}}}}}}});
    lever = world->find("Lever")->getComponent<LeverController>();
    gate = world->find("Gate")->getComponent<BlockerMechanism>();
  }
  AnimationId gateAnimation() { return world->find("Gate")->getComponent<AnimatorController>()->currentAnimation; }
  LeverController* lever = nullptr;
  BlockerMechanism* gate = nullptr;
};

TEST_F(LeverTest, APullRaisesTheGateASecondLaterAndASecondPullMeanwhileIsIgnored) {
  EXPECT_EQ(gateAnimation(), AnimationId::IdleHide);
  lever->MoveLever();
  // Ten steps are about 0.17 s, far less than the lever's swing of about a second, so the next
  // call arrives in the middle of it.
  step(10);
  lever->MoveLever();  // still swinging: ignored
  EXPECT_EQ(gate->blockerMechanismState, BlockerMechanismState::IdleHide);
  // This brings the time to about 1.17 s after the first pull. The gate has changed state by then
  // but is still within its own second of movement, which is why canMove is checked as false
  // below. An ignored pull leaves leftPosition flipped once, not twice.
  stepSeconds(1);
  EXPECT_EQ(gate->blockerMechanismState, BlockerMechanismState::Rise);
  EXPECT_EQ(gateAnimation(), AnimationId::Rise);
  EXPECT_FALSE(gate->canMove) << "moving for a second";
  EXPECT_TRUE(lever->leftPosition);
  EXPECT_FALSE(lever->movingLever);

  // The gate is still rising at this moment. That does no harm, because the lever takes a second
  // to act: the gate is free at about 2 s and the new order reaches it at about 2.17 s. A shorter
  // lever delay would make the two overlap.
  lever->MoveLever();
  stepSeconds(1.05);
  EXPECT_EQ(gate->blockerMechanismState, BlockerMechanismState::Hide);
  EXPECT_EQ(gateAnimation(), AnimationId::Hide);
  EXPECT_FALSE(lever->leftPosition);
}

// The chain lift: a kinematic platform with points at y = 0 (bottom) and y = 6 (top).
TEST_F(MechanismsTest, TheChainLiftRisesUnderTheHeroAndSinksBackSlowerWhenItLeaves) {
  // The visitor's lower edge starts at y = 0.7 and the lift's top is at y = 0.2, so it drops half
  // a unit before it lands. That gap allows the gear to be checked at rest before the first step.
  // The children of Points are listed from the bottom up.
  loadScene("Lift",
            {{"objects",
              {{{"name", "Points"}, {"components", {{{"type", "WayPointManager"}}}},
                {"children", {{{"name", "Bottom"}, {"position", {0, 0}}}, {{"name", "Top"}, {"position", {0, 6}}}}}},
               {{"name", "Gear"}, {"components", {{{"type", "GameObjectRotation"}, {"eulers", {0, 0, 90}}}}}},
               {{"name", "Chains"},
                {"components", {{{"type", "PlatformChainManager"}, {"gearA", "/Gear:GameObjectRotation"}}}}},
               {{"name", "Lift"},
                {"layer", "Ground"},
                {"components",
                 {{{"type", "RigidBody2D"}, {"bodyType", "Kinematic"}},
                  {{"type", "BoxCollider2D"}, {"size", {3, 0.4}}},
                  {{"type", "PlatformChainTrapController"}, {"platformChainManager", "/Chains:PlatformChainManager"},
                   {"wayPointManager", "/Points:WayPointManager"}}}}},
               visitor({0, 1})}}});
  auto* lift = world->find("Lift")->getComponent<PlatformChainTrapController>();
  auto* gear = world->find("Gear")->getComponent<GameObjectRotation>();
  EXPECT_FALSE(gear->activated) << "the chains rest until someone stands on the lift";
  // Waiting for goingUp takes the landing time out of the measurement, so the second that follows
  // is a second of climbing.
  ASSERT_TRUE(stepUntil([&] { return lift->goingUp; }, 2));
  EXPECT_TRUE(gear->activated);
  stepSeconds(1);
  EXPECT_NEAR(at("Lift").y, 3, 0.2f) << "3 units/s";
  // Three units remain at 3 units/s, so the lift needs about one more second to reach the top and
  // clear goingUp.
  ASSERT_TRUE(stepUntil([&] { return !lift->goingUp; }, 3));
  EXPECT_NEAR(at("Lift").y, 6, 0.1f);

  // The visitor goes far to the side and above the lift, then loses its gravity so that it hangs
  // there. Nothing is left standing on the lift, and that is what sends it back down.
  moveVisitor({20, 20});
  world->find("Visitor")->getComponent<ek::RigidBody2D>()->setGravityScale(0);
  ASSERT_TRUE(stepUntil([&] { return lift->goingDown; }, 1));
  // The gear is off as the descent begins, so its activated flag follows the climb and not
  // movement in general.
  EXPECT_FALSE(gear->activated);
  // From y = 6 a second at 2 units/s leads to y = 4. The remaining 4 units take 2 s, within the
  // limit of the next wait.
  stepSeconds(1);
  EXPECT_NEAR(at("Lift").y, 4, 0.2f) << "2 units/s down";
  ASSERT_TRUE(stepUntil([&] { return !lift->goingDown; }, 4));
  EXPECT_NEAR(at("Lift").y, 0, 0.1f);
}

TEST_F(MechanismsTest, ACrumblingPlatformBreaksFallsAwayAndComesBackWhole) {
  // The sensor strip spans y = 0.25 to 0.55, just above the platform's top at 0.2, so it sees a
  // visitor standing there. The sprite is a child object, which lets the picture drop while the
  // test reads the collider on the parent.
  loadScene("Crumble",
            {{"objects",
              {{{"name", "Crumbling"},
                {"layer", "Ground"},
                {"position", {0, 0}},
                {"components",
                 {{{"type", "RigidBody2D"}, {"bodyType", "Static"}},
                  {{"type", "BoxCollider2D"}, {"size", {3, 0.4}}},
                  {{"type", "BreakablePlatformController"}, {"spriteHolder", "Sprite:SpriteRenderer"}, {"playerChecker", "Sensor:LayerChecker"},
                   {"damageSprites", {"crack0", "crack1", "crack2", "crack3"}}, {"damageDelay", 1}, {"respawnDelay", 3}}}},
                {"children",
                 {{{"name", "Sprite"}, {"components", {{{"type", "SpriteRenderer"}, {"size", {3, 0.4}}}, {{"type", "DamageFeedbackEffect"}}}}},
                  {{"name", "Sensor"}, {"position", {0, 0.4}},
                   {"components", {{{"type", "LayerChecker"}, {"layerCheckerType", "Square"}, {"size", {3, 0.3}}, {"targetLayerMask", {"Player"}}}}}}}}},
               visitor({0, 0.6f})}}});
  auto* platform = world->find("Crumbling")->getComponent<BreakablePlatformController>();
  auto* sprite = world->find("Sprite")->getComponent<ek::SpriteRenderer>();
  auto* collider = world->find("Crumbling")->getComponent<ek::Collider2D>();
  auto* blink = world->find("Sprite")->getComponent<CombatSystem2D::DamageFeedbackEffect>();
  ASSERT_TRUE(stepUntil([&] { return platform->breakablePlatformState == BreakablePlatformState::StartBreaking; }, 1));
  // All the timings below count from the step in which breaking began. Four pictures at a
  // damageDelay of 1 s put the collapse at 4 s.
  double started = world->clock().time();
  EXPECT_EQ(sprite->sprite, "crack0");
  // Samples are taken halfway through a picture, at 1.5 s for crack1 and 2.5 s for crack2, so that
  // a step of rounding at a change cannot alter the result.
  stepSeconds(1.5);
  EXPECT_EQ(sprite->sprite, "crack1");
  EXPECT_FALSE(blink->playBlinkEffect);
  stepSeconds(1);
  EXPECT_EQ(sprite->sprite, "crack2");
  EXPECT_TRUE(blink->playBlinkEffect) << "blinks from the middle picture on";
  // The collider going off marks the moment the platform gives way. From here the visitor has
  // nothing to stand on.
  ASSERT_TRUE(stepUntil([&] { return !collider->enabled(); }, 3));
  EXPECT_NEAR(world->clock().time() - started, 4, 0.05);
  EXPECT_EQ(platform->breakablePlatformState, BreakablePlatformState::Fall);
  stepSeconds(1);
  EXPECT_NEAR(sprite->transform().position().y, -20, 1e-3f) << "fallen 20 units";
  EXPECT_LT(at("Visitor").y, -1) << "the visitor falls with it";
  // Four seconds have now passed since the collapse, one more than respawnDelay. The visitor is
  // far below by then, so nothing in the sensor strip starts the breaking again and the state can
  // be checked as None.
  stepSeconds(3);
  EXPECT_TRUE(collider->enabled()) << "back 3 s after falling";
  EXPECT_EQ(platform->breakablePlatformState, BreakablePlatformState::None);
  EXPECT_NEAR(sprite->transform().position().y, 0, 1e-4f);
  EXPECT_EQ(sprite->sprite, "crack0");
  EXPECT_FALSE(blink->playBlinkEffect);
}

TEST_F(MechanismsTest, APendulumSwingsBySineOfGameTimeOnceSeen) {
  // The pendulum is authored inactive, so its angle must stay at zero until OnVisible is called.
  // The test calls the visibility methods itself and needs no camera.
  loadScene("Pendulum", {{"objects", {{{"name", "Axe"},
                                       {"components", {{{"type", "PendulumController"}, {"angle0", 40}, {"omega", 2},
                                                        {"phi", 0.5}, {"active", false}}}}}}}});
  auto* pendulum = world->find("Axe")->getComponent<PendulumController>();
  stepSeconds(0.5);
  EXPECT_NEAR(world->find("Axe")->transform().eulerAngles().z, 0, 1e-4f) << "still until seen";
  pendulum->OnInvisible();
  EXPECT_FALSE(pendulum->active);
  pendulum->OnVisible();
  step();
  // The phase comes from the world clock, so the half second spent at rest counts too and the
  // first visible angle is not the start of a swing. At t = 0.5 the angle would be 40 * sin(1.5),
  // about 39.9 degrees.
  float t = static_cast<float>(world->clock().time());
  float expected = 40 * std::sin(0.5f + 2 * t);
  float z = world->find("Axe")->transform().eulerAngles().z;
  // Euler angles are read back from 0 to 360, so a swing of -30 degrees appears as 330.
  // Subtracting 360 above the half turn restores the sign before comparing.
  EXPECT_NEAR(z > 180 ? z - 360 : z, expected, 1e-3f);
}

// The real hero on a moving platform that carries it.
class CarryTest : public herotest::HeroFixture {};

TEST_F(CarryTest, AMovingPlatformSetsOffWhenTheHeroLandsAndCarriesItWithoutJitter) {
  // The raft needs all three scripts for this test: one travels the path, one sets it off on
  // landing, and PlatformSwitchParent makes the hero its child. The parent switch lists both
  // Player and PlayerFeet as its target layers.
  json platform = {{"name", "Raft"},
                   {"tag", "Ground"},
                   {"layer", "Ground"},
                   {"position", {0, 3}},
                   {"components",
                    {{{"type", "RigidBody2D"}, {"bodyType", "Kinematic"}},
                     {{"type", "BoxCollider2D"}, {"size", {3, 0.4}}},
                     {{"type", "FollowWayPointsController"}, {"wayPointManager", "/Path:WayPointManager"}, {"speed", 3}},
                     {{"type", "MovablePlatformController"}, {"followWayPointsController", ":FollowWayPointsController"}},
                     {{"type", "PlatformSwitchParent"}, {"layerMaskTarget", {"Player", "PlayerFeet"}}}}}};
  // The first point lies up and to the right of the raft's start, so the hero is carried along
  // both axes at once. The second point is the start itself.
  json path = {{"name", "Path"},
               {"components", {{{"type", "WayPointManager"}}}},
               {"children", {{{"name", "Far"}, {"position", {12, 7}}}, {{"name", "Back"}, {"position", {0, 3}}}}}};
  // The hero has already landed when this returns: the checks that follow run before the test
  // takes a step of its own.
  loadFloor(json::array({herotest::box("Floor", "Ground", {0, -10.5f}, {60, 1}), platform, path}), {0, 4.5f});
  auto* mover = world->find("Raft")->getComponent<FollowWayPointsController>();
  ASSERT_TRUE(mover->active) << "set off by the hero landing on it";
  ASSERT_TRUE(hero->playerIsOnGround);
  ek::Transform& raft = world->find("Raft")->transform();
  // The hero's place is kept relative to the raft, so the raft's own travel drops out and what
  // remains is slip or jitter.
  ek::Vec2 offset = position() - raft.position().xy();
  float worst = 0;
  bool grounded = true;
  // Two seconds at 3 units/s along the slope of 12 across and 4 up move the raft about 5.7 units
  // in x. The largest error and any loss of ground are gathered over all frames, because a jolt
  // lasting one frame would not show at the end.
  for (int i = 0; i < 120; ++i) {
    step();
    worst = std::max(worst, ek::Vec2::distance(position() - raft.position().xy(), offset));
    grounded = grounded && hero->playerIsOnGround;
  }
  EXPECT_GT(raft.position().x, 4) << "it travelled";
  EXPECT_LT(worst, 0.03f) << "the hero keeps its place on the platform";
  EXPECT_TRUE(grounded);
  EXPECT_EQ(hero->transform().parent(), &raft);

  // Walking off lets go of the hero, which is kept across scene loads again.
  stick(1, 0);
  ASSERT_TRUE(stepUntil([&] { return hero->transform().parent() == nullptr; }, 3));
  EXPECT_TRUE(hero->gameObject().keptAcrossLoads());
}

TEST_F(CarryTest, OutsidePlayAMovingPlatformLetsTheHeroThroughForASecond) {
  json platform = {{"name", "Raft"},
                   {"tag", "Ground"},
                   {"layer", "Ground"},
                   {"position", {0, 3}},
                   {"components",
                    {{{"type", "RigidBody2D"}, {"bodyType", "Kinematic"}},
                     {{"type", "BoxCollider2D"}, {"size", {3, 0.4}}},
                     {{"type", "FollowWayPointsController"}},
                     {{"type", "MovablePlatformController"}, {"followWayPointsController", ":FollowWayPointsController"}}}}};
  // The hero starts on the floor at x = 6, clear of the raft, which reaches from -1.5 to 1.5. Its
  // landing can therefore happen after the game state has been changed.
  loadFloor(json::array({herotest::flatGround(), platform}), {6, 1});
  // The state must change before the hero is moved, because the platform's answer to a landing
  // depends on it. In play the same landing would set the platform going.
  GameManager::instance()->gameState = GameState::Loading;
  hero->UpdatePosition(0, 4.5f);
  ASSERT_TRUE(stepUntil([&] { return !world->find("Raft")->getComponent<ek::Collider2D>()->enabled(); }, 1));
  EXPECT_FALSE(world->find("Raft")->getComponent<FollowWayPointsController>()->active);
  // Slightly longer than the one second the collider stays off, to allow for the step in which it
  // returns.
  stepSeconds(1.05);
  EXPECT_TRUE(world->find("Raft")->getComponent<ek::Collider2D>()->enabled());
}

}  // namespace
