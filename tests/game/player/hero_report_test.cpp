// What the hero writes into the --report file.

#include "app/report.h"
#include "hero_fixture.h"

namespace {

using herotest::flatGround;
using herotest::json;

class HeroReportTest : public herotest::HeroFixture {};

TEST_F(HeroReportTest, TheReportCarriesCountersSnapshotAndEveryStateFlag) {
  loadFloor(json::array({flatGround()}));
  // The stick stays held while the report is taken, so the snapshot shows a leftward direction and
  // the animation is still Run.
  stick(-1, 0);
  step(3);
  json report = worldReport(*world);
  // `entry` points into `report`, which must stay alive and unchanged while it is used. Requiring
  // "flags" skips any other object that happens to be named Hero.
  const json* entry = nullptr;
  for (const json& o : report["objects"])
    if (o["name"] == "Hero" && o.contains("flags")) entry = &o;
  ASSERT_NE(entry, nullptr);
  // JSON numbers compare by value, so these integers match even if the report stores floats.
  EXPECT_EQ((*entry)["snapshot"]["movementDirection"], json({-1, 0}));
  EXPECT_EQ((*entry)["snapshot"]["lastmovementDirection"], json({-1, 0}));
  // Running left has spent no SP, so the counter still equals the starting amount.
  EXPECT_EQ((*entry)["counters"]["spPoints"], hero->initialSpPoints);
  EXPECT_EQ((*entry)["locomotion"]["currentAnimation"], "Run");
  const char* flags[] = {"isControlable", "playerCanMove", "playerCanLook", "canFlip", "playerIsOnGround",
                         "playerIsOnWall", "playerIsCrouch", "playerIsGettingOffGround", "canRestoreCollider",
                         "canDoubleJump", "playerIsJumping", "playerIsDoubleJumping", "isRestoringFromFall",
                         "playJumpSfx", "checkRoll", "playerIsRolling", "playerIsAttacking", "canAttack",
                         "playerIsDoingDashingAttack", "playerIsFinishingDashingAttack", "playerIsSliding",
                         "startSliding", "playerIsGrabOnWall", "playerIsJumpingFromWall", "playerIsJumpingFromCorner",
                         "playerCanClimbOnWall", "playerIsClimbingALadder", "playerIsClimbing", "playerIsOnRope",
                         "playerIsOnMovableChain", "playerStartClimbing", "startClimbing", "canCheckRope",
                         "canFinishClimb", "playerIsSlidingOnRope", "playerIsRecovering", "playerIsDead",
                         "takingHealth"};
  // Only the presence of each key is checked, as most values depend on the moment. EXPECT rather
  // than ASSERT lets one run list all the missing names.
  for (const char* flag : flags) EXPECT_TRUE((*entry)["flags"].contains(flag)) << flag;
  EXPECT_EQ((*entry)["flags"]["playerIsOnGround"], true);
}

}  // namespace
