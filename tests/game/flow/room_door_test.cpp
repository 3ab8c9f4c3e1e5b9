// RoomDoor: the hero bumps into it, the camera pans over, the door is passable for 0.4 s
// and closes again, the camera follows the hero once more. RoomPortal: its marker flag.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "game/flow/room_door.h"
#include "game/flow/room_markers.h"
#include "game/flow/travel_fixture.h"

using traveltest::json;

namespace {

// The hero is walked into a door at x = 6 by holding the horizontal axis, and the contact sets off
// a passage that the door then runs by itself. Its states and the time its collider is off are
// gone again by the end, so watch() samples them after each frame. The recorded states and open
// time add up over all the watch() calls of a test, which lets a test check a whole passage
// however it was stepped. The last test in the file walks the hero through a portal's trigger zone
// in the same way.
class RoomDoorTest : public traveltest::TravelFixture {
 protected:
  RoomDoorTest() {
    loadTravelFloor("Floor3", {FloorLayout::RoomDoor("RoomDoor", 6, 14)}, {2, 1});
    door = world->find("RoomDoor")->getComponent<RoomDoor>();
    solid = world->find("RoomDoor")->getComponent<ek::BoxCollider2D>();
  }
  /// Steps `seconds`, noting every state the door passes through and how long its solid
  /// collider was off.
  void watch(double seconds) {
    double until = world->clock().time() + seconds;
    while (world->clock().time() < until) {
      step();
      // Only changes are noted, so a state held for many frames appears once, while the Idle
      // before and the Idle after a passage both appear.
      if (states.empty() || states.back() != door->roomDoorState) states.push_back(door->roomDoorState);
      // The open time is counted in whole frames, so it can be off by a frame at either end; hence
      // the tolerance of 2 * kFrame in the tests.
      if (!solid->enabled()) openSeconds += kFrame;
    }
  }
  RoomDoor* door;
  ek::BoxCollider2D* solid;
  std::vector<RoomDoorState> states;
  double openSeconds = 0;
};

TEST_F(RoomDoorTest, TheHeroWalksThroughWhileTheDoorIsOpenAndTheCameraComesBack) {
  ASSERT_TRUE(door && solid);
  axis("Horizontal", 1);
  // Long enough to reach the door and set it off, but too short for it to open. The axis stays
  // held, so the hero walks on as soon as the way is free.
  watch(0.8);
  EXPECT_LT(position().x, 6) << "a closed door blocks the hero";
  EXPECT_NE(door->roomDoorState, RoomDoorState::Idle);

  watch(6);
  EXPECT_GT(position().x, 7) << "walked through on its own";
  EXPECT_EQ(states, (std::vector<RoomDoorState>{RoomDoorState::Idle, RoomDoorState::PlayerIsAtTheDoor,
                                                RoomDoorState::MoveCameraInMiddle,
                                                RoomDoorState::OpenDoor, RoomDoorState::CloseDoor, RoomDoorState::Idle}));
  EXPECT_NEAR(openSeconds, RoomDoor::kOpenSeconds, 2 * kFrame);
  EXPECT_TRUE(solid->enabled());
  EXPECT_FALSE(CameraController::instance()->movingCamera) << "handed back to following";
  EXPECT_TRUE(hero->isControlable) << "the door never takes the hero's control";
}

TEST_F(RoomDoorTest, TheCameraPansToTheDoorBeforeItOpens) {
  axis("Horizontal", 1);
  // The limit of 4 s only keeps a door that never opens from hanging the test; the assertion after
  // it tells the two endings apart.
  stepUntil([&] { return door->roomDoorState == RoomDoorState::OpenDoor; }, 4);
  ASSERT_EQ(door->roomDoorState, RoomDoorState::OpenDoor);
  CameraController* camera = CameraController::instance();
  EXPECT_TRUE(camera->movingCamera);
  EXPECT_NEAR(camera->transform().position().x, 6, CameraController::kPanArrivalDistance + 1e-3);
}

TEST_F(RoomDoorTest, AContactWhileAPassageRunsStartsNoSecondOne) {
  axis("Horizontal", 1);
  double until = world->clock().time() + 3;
  while (door->roomDoorState != RoomDoorState::MoveCameraInMiddle && world->clock().time() < until) watch(kFrame);
  ASSERT_EQ(door->roomDoorState, RoomDoorState::MoveCameraInMiddle);
  // A contact made by hand with just the hero filled in, because the hero pressed against the door
  // may not cause a new one at this moment.
  ek::Collision2D bump;
  bump.gameObject = &hero->gameObject();
  door->onCollisionEnter2D(bump);
  EXPECT_EQ(door->roomDoorState, RoomDoorState::MoveCameraInMiddle);
  watch(6);
  // A second passage would put OpenDoor in the list twice and roughly double the open time.
  EXPECT_EQ(std::count(states.begin(), states.end(), RoomDoorState::OpenDoor), 1);
  EXPECT_NEAR(openSeconds, RoomDoor::kOpenSeconds, 2 * kFrame);
}

TEST_F(RoomDoorTest, AnInactiveDoorIgnoresTheHeroUntilActivated) {
  door->Desactive();
  axis("Horizontal", 1);
  watch(3);
  EXPECT_EQ(states, (std::vector<RoomDoorState>{RoomDoorState::Idle}));
  EXPECT_LT(position().x, 6);
  // Activated again, the next bump opens it (step back and walk in again).
  door->Activate();
  // The door reacts to a contact beginning. The hero still leans on it after the inactive spell,
  // so he has to step away before he can bump it again.
  axis("Horizontal", -1);
  watch(0.3);
  axis("Horizontal", 1);
  watch(6);
  EXPECT_GT(position().x, 7);
}

TEST_F(RoomDoorTest, TheCheckersNoteTheHeroLeavingAndAreResetAfterThePassage) {
  auto* a = world->find("RoomDoor")->transform().find("CheckerA")->gameObject().getComponent<RoomDoorPlayerChecker>();
  auto* b = world->find("RoomDoor")->transform().find("CheckerB")->gameObject().getComponent<RoomDoorPlayerChecker>();
  ASSERT_TRUE(a && b);
  axis("Horizontal", 1);
  bool aWasSet = false;
  double until = world->clock().time() + 6;
  while (world->clock().time() < until) {
    step();
    // The flag is cleared when the passage ends, so it has to be caught while stepping; a look at
    // the end would miss it.
    aWasSet = aWasSet || a->wasActivated;
  }
  EXPECT_TRUE(aWasSet) << "the hero left the west checker going through";
  EXPECT_FALSE(a->wasActivated) << "reset when the passage ended";
  EXPECT_FALSE(b->wasActivated);
}

}  // namespace

namespace {

class RoomPortalTest : public traveltest::TravelFixture {};

TEST_F(RoomPortalTest, ReadyToLoadOnceTheHeroHasLeftItsZone) {
  // The zone is 1 wide and centred on x = 4, so it spans 3.5 to 4.5. Being a trigger, it lets the
  // hero, who starts at x = 2, walk straight through.
  json zone = {{"name", "RoomPortal"},
               {"layer", "Trigger"},
               {"position", {4, 1.5}},
               {"components",
                {{{"type", "RigidBody2D"}, {"bodyType", "Static"}},
                 {{"type", "BoxCollider2D"}, {"size", {1, 3}}, {"isTrigger", true}},
                 {{"type", "RoomPortal"}, {"portalColor", "Cyan"}}}}};
  loadTravelFloor("Floor2", {zone}, {2, 1});
  auto* portal = world->find("RoomPortal")->getComponent<RoomPortal>();
  axis("Horizontal", 1);
  double until = world->clock().time() + 2;
  bool insideWithoutFlag = false;
  while (world->clock().time() < until && !portal->readyToLoad) {
    step();
    // Within 0.3 of the centre the hero is well inside the zone, so an unset flag there proves
    // that entering does not set it.
    insideWithoutFlag = insideWithoutFlag || (std::abs(position().x - 4) < 0.3f && !portal->readyToLoad);
  }
  EXPECT_TRUE(insideWithoutFlag) << "entering is not enough";
  EXPECT_TRUE(portal->readyToLoad);
  // The loop stops on the frame the flag appears, so this position shows that the hero's centre
  // was already past the right edge at 4.5.
  EXPECT_GT(position().x, 4.5);
  EXPECT_EQ(portal->portalColor, ColorId::Cyan);
}

}  // namespace
