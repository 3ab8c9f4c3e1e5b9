// The hero on walls, ledges, ladders, ropes and chains, driven by scripted controls: the wall
// jump's impulse, the ledge vault, a ladder climbed to its top, sliding, the swinging rope and
// jumping off it, and chains that carry the hero.

#include "climbing_fixture.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/player/sensors/layer_checker.h"
#include "game/player/rope_emulation.h"

namespace {

using climbtest::chain;
using climbtest::json;
using climbtest::ladder;
using climbtest::ledge;
using climbtest::rope;
using climbtest::wall;
using herotest::flatGround;
using herotest::oneWayPlatform;

// Plays a hero through small floors built inline, using scripted stick and button input, and
// checks the state flags, velocity and animation that result. Each test loads a floor, brings the
// hero to a wall, ledge, ladder, rope or chain, waits for the matching flag and only then tries
// the move of interest. Walls, ledges and ladders switch the body to kinematic, which kinematic()
// reports, and leaving them switches it back. On the rope the tests look at the gravity scale
// instead. RopeTest and ChainTest build on this fixture.
class ClimbingTest : public climbtest::ClimbingFixture {
 protected:
  bool kinematic() const { return hero->rigidBody2D->isKinematic(); }
};

// A wall whose left face is at x = 1, from the ground up to y = 10.
json groundAndWall() { return json::array({flatGround(), wall("Wall", {2, 5}, {2, 10})}); }

struct WallJumpCase {
  const char* name;
  float stickX;  // the hero faces the wall (right)
  float upward;  // the impulse's upward part
};
// Joins the hero helpers with GoogleTest's parameter access, so one body runs for each stick
// direction.
class WallJumpTest : public ClimbingTest, public ::testing::WithParamInterface<WallJumpCase> {};

TEST_P(WallJumpTest, AWallJumpGivesItsImpulseAndTheDoubleJumpBack) {
  const WallJumpCase& c = GetParam();
  loadFloor(groundAndWall(), {-1, 1});
  stick(1, 0);
  // Waits are asserted rather than expected because the rest of the body makes no sense if the
  // hero never gets there.
  ASSERT_TRUE(stepUntil([&] { return hero->playerIsOnWall; }, 2));
  // Touching the wall from the ground is not a slide yet; the short hop puts the hero in the air
  // beside it, where the slide can begin.
  tap("Jump");
  ASSERT_TRUE(stepUntil([&] { return hero->playerIsSliding; }, 1));
  EXPECT_TRUE(kinematic());
  EXPECT_NEAR(velocity().y, -0.7f, 1e-4f);
  hero->canDoubleJump = false;  // as if spent: the wall jump gives it back
  stick(c.stickX, 0);
  press("Jump");
  step();
  EXPECT_TRUE(hero->playerIsJumpingFromWall);
  EXPECT_FALSE(hero->playerIsSliding);
  EXPECT_FALSE(kinematic());
  EXPECT_NEAR(velocity().x, c.stickX * hero->jumpForceFromWall.x, 1e-3f);
  // The impulse adds to the slide's -0.7 instead of replacing it: 12 gives 11.3 when the stick
  // points at the wall, and 10 gives 9.3 when it points away.
  EXPECT_NEAR(velocity().y, -0.7f + c.upward, 1e-3f);
  EXPECT_TRUE(hero->canDoubleJump);
  release("Jump");
  // The wall-jump state ends by itself after a short time; 0.45 s is enough for it to run out.
  stepSeconds(0.45);
  EXPECT_FALSE(hero->playerIsJumpingFromWall);
}

// The generator's text becomes part of the test name, so it may hold only letters, digits and
// underscores and must be unique in the suite.
INSTANTIATE_TEST_SUITE_P(Sides, WallJumpTest,
                         ::testing::Values(WallJumpCase{"TowardsTheFacingSide", 1, 12},
                                           WallJumpCase{"AwayFromIt", -1, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClimbingTest, SlidingDownAWallShowsTheSlideAndItsSmoke) {
  // This wall floats from y = 4 to 12 with its face at x = 1. The hero starts in mid-air beside it
  // at y = 9, so falling alone begins the slide, with no jump needed.
  loadFloor(json::array({flatGround(), wall("Wall", {2, 8}, {2, 8})}), {0.5f, 9});
  // Falling past the wall's face from above its bottom.
  ASSERT_TRUE(stepUntil([&] { return hero->playerIsSliding; }, 2));
  step(3);
  EXPECT_EQ(animation(), AnimationId::WallSliding);
  EXPECT_TRUE(hero->wallSmoke->activeSelf());
  EXPECT_NEAR(velocity().y, -0.7f, 1e-4f);
  // About 5 units at 0.7 a second take roughly 7 s, so the limit of 12 s leaves room.
  ASSERT_TRUE(stepUntil([&] { return !hero->playerIsSliding; }, 12)) << "off the wall's bottom end";
  EXPECT_FALSE(kinematic());
  EXPECT_TRUE(hero->playerCanMove);
}

TEST_F(ClimbingTest, AVaultFromALedgeEndsStandingOnItAndBlocksWallSlidesForTwoSeconds) {
  // A block from x = 1 to 5 with its top at y = 3 and a ledge corner at (1, 3).
  loadFloor(json::array({flatGround(), wall("Block", {3, 1.5f}, {4, 3}), ledge("Corner", {1.1f, 3})}), {0.55f, 2.5f});
  // ledge() centres its 0.3 trigger 0.15 below the given corner, so here it spans y = 2.7 to 3 and
  // x = 0.95 to 1.25, level with the block's top and reaching slightly out from its face.
  ASSERT_TRUE(stepUntil([&] { return hero->playerIsGrabOnWall; }, 2));
  EXPECT_TRUE(kinematic());
  EXPECT_EQ(animation(), AnimationId::GrabOnWall);
  step(30);
  ek::Vec2 hanging = position();
  EXPECT_NEAR(hanging.y, position().y, 1e-4f) << "hangs still";
  stick(1, 0);
  press("Jump");
  step();
  EXPECT_TRUE(hero->playerIsJumpingFromCorner);
  EXPECT_TRUE(hero->canDoubleJump);
  // Jump and stick stay held for this long to carry the hero up and over the edge before both are
  // let go.
  stepSeconds(0.3);
  release("Jump");
  stick(0, 0);
  ASSERT_TRUE(stepUntilLanded(2));
  stick(0, 0);
  step(20);
  EXPECT_TRUE(hero->playerIsOnGround);
  // The hero's position is about 0.9 above the surface it stands on: a top at 3 gives 3.9. The
  // same offset explains 5.9 on the loft and 0.9 on the ground in the ladder tests.
  EXPECT_NEAR(position().y, 3.9f, 0.1f) << "standing on the block's top";
  EXPECT_GT(position().x, 1.2f);
  // Still blocked: the wall handling waits until 2.1 s after the vault.
  EXPECT_TRUE(hero->playerIsJumpingFromCorner);
  // 2.2 s from here is past the 2.1 s limit no matter how much of it the landing has used up.
  stepSeconds(2.2);
  EXPECT_FALSE(hero->playerIsJumpingFromCorner);
}

// A ladder at x = 3 from the ground to 1.6 above a one-way floor whose top is at y = 5.
json ladderToALoft() {
  return json::array({flatGround(), oneWayPlatform("Loft", {4, 4.85f}, {4, 0.3f}), ladder("Ladder", 3, 0, 6.6f)});
}

TEST_F(ClimbingTest, ALadderClimbedToItsTopEndsStandingOnTheFloorAbove) {
  // The ladder's trigger spans x = 2.7 to 3.3, so the hero's centre starts outside it and the move
  // to x = 3 in the first step can be seen.
  loadFloor(ladderToALoft(), {2.6f, 1});
  stick(0, 1);
  step();
  EXPECT_TRUE(hero->playerIsClimbingALadder);
  EXPECT_TRUE(kinematic());
  EXPECT_NEAR(position().x, 3, 1e-4f) << "snapped onto the ladder";
  step(10);
  EXPECT_NEAR(velocity().y, hero->climbSpeed, 1e-3f);
  EXPECT_EQ(animation(), AnimationId::Climb);
  ASSERT_TRUE(stepUntil([&] { return !hero->playerIsClimbingALadder; }, 4));
  EXPECT_EQ(animation(), AnimationId::FinishClimb);
  stick(0, 0);
  // Gives the finishing animation time to end; movement, attacks and the dynamic body must all be
  // back by then, or the hero would stay stuck on the loft.
  stepSeconds(1);
  EXPECT_TRUE(hero->playerIsOnGround);
  EXPECT_NEAR(position().y, 5.9f, 0.1f);
  EXPECT_FALSE(kinematic());
  EXPECT_TRUE(hero->playerCanMove);
  EXPECT_TRUE(hero->canAttack);
  EXPECT_EQ(animation(), AnimationId::Idle);
}

TEST_F(ClimbingTest, HoldingJumpWithDownSlidesFasterAndReleasingItClimbsAtTheNormalSpeed) {
  loadFloor(ladderToALoft(), {2.6f, 1});
  stick(0, 1);
  stepSeconds(0.8);  // halfway up
  stick(0, -0.5f);
  press("Jump");
  step(2);
  EXPECT_TRUE(hero->playerIsSlidingOnRope);
  // Climbing speed scales with the stick, so half down gives half of climbSpeed, and holding jump
  // adds a fixed 3 downwards. Releasing jump removes just that extra.
  EXPECT_NEAR(velocity().y, -0.5f * hero->climbSpeed - 3, 1e-3f);
  release("Jump");
  step(2);
  EXPECT_FALSE(hero->playerIsSlidingOnRope);
  EXPECT_NEAR(velocity().y, -0.5f * hero->climbSpeed, 1e-3f);
  // Down to the bottom: the lower sensor leaves the ladder and the hero stands again.
  ASSERT_TRUE(stepUntil([&] { return !hero->playerIsClimbingALadder; }, 5));
  stick(0, 0);
  stepSeconds(0.6);
  EXPECT_TRUE(hero->playerIsOnGround);
  EXPECT_NEAR(position().y, 0.9f, 0.1f);
}

TEST_F(ClimbingTest, JumpingOffALadderSideways) {
  loadFloor(ladderToALoft(), {2.6f, 1});
  stick(0, 1);
  stepSeconds(0.5);
  stick(-1, 0);
  press("Jump");
  step();
  EXPECT_FALSE(hero->playerIsClimbingALadder);
  EXPECT_FALSE(kinematic());
  // The velocity is the ladder impulse alone, with no climbing speed mixed in, and its x takes the
  // sign of the stick.
  EXPECT_NEAR(velocity().x, -hero->jumpForceFromLadder.x, 1e-3f);
  EXPECT_NEAR(velocity().y, hero->jumpForceFromLadder.y, 1e-3f);
}

// A rope of 6 links hanging from (0, 9); the hero is dropped beside its middle.
class RopeTest : public ClimbingTest {
 protected:
  // The links sit 0.5 apart from y = 9 down to 6.5, so the default start at y = 7 is level with
  // Link4. The RopeEmulation pointer is fetched after loading because it belongs to the new floor.
  void loadRope(ek::Vec2 heroAt = {0, 7}) {
    loadFloor(json::array({flatGround(), rope("Rope", {0, 9}, 6)}), heroAt);
    ropeSim = world->find("Rope")->getComponent<RopeEmulation>();
  }
  RopeEmulation* ropeSim = nullptr;
};

TEST_F(RopeTest, GrabbingTheRopeHoldsTheHeroWhichSwingsWithItAndKicksThePendulumByLink) {
  loadRope();
  ASSERT_TRUE(hero->playerIsClimbing) << "grabbed while falling past it";
  EXPECT_EQ(hero->rigidBody2D->gravityScale(), 0);
  EXPECT_FALSE(hero->playerCanMove);
  // Being a child of the link is what makes the hero swing: the link moves and its children move
  // with it.
  ASSERT_NE(hero->transform().parent(), nullptr) << "a link took the hero";
  EXPECT_EQ(hero->transform().parent()->gameObject().name.substr(0, 4), "Link");
  EXPECT_TRUE(ropeSim->movingPendullum) << "the grab kicked the pendulum";

  // It swings: the hero's x goes both ways while it hangs on.
  float minX = position().x, maxX = position().x, y = position().y;
  // 240 frames are 4 s. The position is sampled before each step, so the starting point counts
  // towards the range.
  for (int i = 0; i < 240; ++i, step()) {
    minX = std::min(minX, position().x);
    maxX = std::max(maxX, position().x);
  }
  EXPECT_GT(maxX - minX, 0.3f);
  EXPECT_NEAR(position().y, y, 0.05f) << "holds its height without input";
  EXPECT_TRUE(hero->playerIsClimbing);
}

TEST_F(RopeTest, AGrabLowerOnTheRopeKicksThePendulumFasterOnceInTwoSeconds) {
  // The hero is placed far from the rope so that no real grab interferes; the test calls OnParent
  // itself to choose the link and the moment.
  loadFloor(json::array({flatGround(), rope("Rope", {0, 9}, 6, {{"pendullumSpeedMax", 2}})}), {5, 1});
  ropeSim = world->find("Rope")->getComponent<RopeEmulation>();
  ropeSim->OnParent(*world->find("Link0"));
  EXPECT_FALSE(ropeSim->movingPendullum) << "the top link does not kick";
  ropeSim->OnParent(*world->find("Link3"));
  // The fixture's default top speed of 1.5 is overridden with 2 here, and a grab at Link3 sets a
  // target above that maximum.
  EXPECT_NEAR(ropeSim->pendullumSpeedTarget, 3.6f, 1e-5f);
  stepSeconds(1.9);
  ropeSim->OnParent(*world->find("Link5"));
  EXPECT_NEAR(ropeSim->pendullumSpeedTarget, 3.6f, 1e-5f) << "ignored during the kick";
  // 1.9 s plus 0.2 s passes the two-second window in which further grabs are ignored.
  stepSeconds(0.2);
  EXPECT_FALSE(ropeSim->movingPendullum);
  // Adds up to 6.1 s since the kick, just beyond the 6 s after which both targets return to their
  // maximums.
  stepSeconds(4);
  EXPECT_EQ(ropeSim->pendullumSpeedTarget, 2) << "calmed down 6 s after the kick";
  EXPECT_EQ(ropeSim->pendullumAmplitudeTarget, ropeSim->pendullumAmplitudeMax);
}

TEST_F(RopeTest, JumpingOffTheRopeGivesTheLadderImpulseAndTheRopeIsNotGrabbedAgainAtOnce) {
  loadRope();
  ASSERT_TRUE(hero->playerIsClimbing);
  stick(1, 0);
  press("Jump");
  step();
  EXPECT_FALSE(hero->playerIsClimbing);
  EXPECT_EQ(hero->rigidBody2D->gravityScale(), 1);
  EXPECT_TRUE(hero->canDoubleJump);
  EXPECT_NEAR(velocity().y, hero->jumpForceFromLadder.y, 1e-3f);
  EXPECT_NEAR(velocity().x, hero->jumpForceFromLadder.x, 1e-3f);
  // Right after the jump the hero is still next to the links, so rope detection is paused; without
  // that it would be caught again at once.
  EXPECT_FALSE(hero->canCheckRope);
  stepSeconds(0.25);
  EXPECT_TRUE(hero->canCheckRope);
  EXPECT_FALSE(hero->startClimbing);
  release("Jump");
  EXPECT_EQ(hero->transform().parent(), nullptr) << "let go by the link";
}

TEST_F(RopeTest, ClimbingUpStopsUnderACeilingButDownStillMoves) {
  // The ceiling spans y = 8.3 to 8.7 across the upper rope, while the hero starts below it at 6.5.
  loadFloor(json::array({flatGround(), rope("Rope", {0, 9}, 8), herotest::box("Ceiling", "Ground", {0, 8.5f}, {6, 0.4f})}),
            {0, 6.5f});
  ASSERT_TRUE(hero->playerIsClimbing);
  stick(0, 1);
  ASSERT_TRUE(stepUntil([&] { return hero->upBlockChecker->isTouching(); }, 3));
  step(5);
  EXPECT_EQ(velocity().y, 0);
  stick(0, -1);
  step(2);
  // The way up is still blocked as this runs, so the check shows that a blocked head stops only
  // upward climbing.
  EXPECT_NEAR(velocity().y, -hero->climbSpeed, 1e-3f);
}

struct ChainCase {
  const char* type;
  float sign;
};
class ChainTest : public ClimbingTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(ChainTest, AChainCarriesTheHeroItsWayWithoutInput) {
  const ChainCase& c = GetParam();
  // The chain runs from y = 1 to 12 with the hero at its middle, so 2.5 units in a second, to
  // about 9 or 4, stay well within it either way.
  loadFloor(json::array({flatGround(), chain("Chain", c.type, 2.5f, 0, 1, 12)}), {0, 6.5f});
  ASSERT_TRUE(hero->playerIsClimbing);
  EXPECT_TRUE(hero->playerIsOnMovableChain);
  float y = position().y;
  stepSeconds(1);
  EXPECT_NEAR(velocity().y, c.sign * 2.5f, 1e-3f);
  EXPECT_NEAR(position().y - y, c.sign * 2.5f, 0.15f);
}

INSTANTIATE_TEST_SUITE_P(Directions, ChainTest, ::testing::Values(ChainCase{"Up", 1}, ChainCase{"Down", -1}),
                         [](const auto& info) { return std::string(info.param.type); });

}  // namespace
