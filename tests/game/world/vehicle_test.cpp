// Floating vehicles with the real hero aboard: sinking by fuel, exploding when boarded too
// damaged or when hit, tilting within the limits of its balance, and following its path.

#include "engine/render/sprite_renderer.h"
#include "game/camera/camera_controller.h"
#include "game/player/hero_fixture.h"
#include "game/world/vehicles/floating_vehicle_controller.h"

namespace {

using herotest::json;

// Each test loads one vehicle at (0, 3) above a floor whose top is at y = -10. A hero started at y
// = 4.5 drops onto the vehicle, while one started at (6, -9) waits below until it is moved.
class VehicleTest : public herotest::HeroFixture {
 protected:
  /// A vehicle from the template at `at` with `fields` for its controller, optionally on a
  /// path of points, and the hero dropped onto it from `heroAt` (or standing far away).
  void loadVehicle(json fields, ek::Vec2 heroAt, std::vector<ek::Vec2> path = {}) {
    json objects = json::array({herotest::box("Floor", "Ground", {0, -10.5f}, {80, 1})});
    // Without points no path object is made and wayPointManager is left out of the fields. The
    // fields arrive by value, so adding the path reference does not change the caller's copy.
    if (!path.empty()) {
      json points = json::array();
      for (std::size_t i = 0; i < path.size(); ++i)
        points.push_back({{"name", "P" + std::to_string(i)}, {"position", {path[i].x, path[i].y}}});
      objects.push_back({{"name", "Path"}, {"components", {{{"type", "WayPointManager"}}}}, {"children", points}});
      fields["wayPointManager"] = "/Path:WayPointManager";
    }
    // The fields are grouped under the component's type name and apply on top of the template, so
    // a test states just the values it depends on.
    objects.push_back({{"name", "Vehicle"}, {"template", "World/FloatingVehicle"}, {"position", {0, 3}},
                       {"fields", {{"FloatingVehicleController", fields}}}});
    loadFloor(objects, heroAt);
    vehicle = world->find("Vehicle")->getComponent<FloatingVehicleController>();
  }
  float vehicleY() const { return vehicle->transform().position().y; }
  // Puts the hero over the floor at x = 20, well clear of the vehicle, and gives the vehicle three
  // steps to notice. Positions compared with later ones should be read after this call.
  void heroLeaves() {
    hero->UpdatePosition(20, -9);
    step(3);
  }
  FloatingVehicleController* vehicle = nullptr;
};

// The fuel name also serves as the test's name suffix, so it has to be unique and made of letters,
// digits or underscores.
struct FuelCase {
  const char* fuel;
  bool climbsBack;
};
class VehicleFuelTest : public VehicleTest, public ::testing::WithParamInterface<FuelCase> {};

TEST_P(VehicleFuelTest, LowOnFuelItSinksUnderTheHero) {
  loadVehicle({{"fuelLevel", GetParam().fuel}, {"speedFalling", 1}}, {0, 4.5f});
  ASSERT_TRUE(vehicle->playerIsOnVehicle) << "the hero landed on it";
  EXPECT_EQ(hero->transform().parent(), &vehicle->transform());
  // The height is read after boarding, since a vehicle low on fuel may have sunk a little while
  // the hero was landing.
  float start = vehicleY();
  stepSeconds(1);
  EXPECT_NEAR(start - vehicleY(), 1, 0.1f) << "sinks at speedFalling with the hero aboard";
  EXPECT_TRUE(hero->playerIsOnGround) << "the hero rides it down";
  heroLeaves();
  float left = vehicleY();
  // The vehicle is about one unit down after a second at speedFalling 1, so two seconds are enough
  // for the Middle case to climb back to 3. AlmostEmpty must not move at all.
  stepSeconds(2);
  if (GetParam().climbsBack) {
    EXPECT_NEAR(vehicleY(), 3, 0.1f) << "back near its starting height";
  } else {
    EXPECT_NEAR(vehicleY(), left, 1e-4f) << "stays where the hero left it";
  }
}

INSTANTIATE_TEST_SUITE_P(Fuel, VehicleFuelTest,
                         ::testing::Values(FuelCase{"AlmostEmpty", false}, FuelCase{"Middle", true}),
                         [](const auto& info) { return std::string(info.param.fuel); });

TEST_F(VehicleTest, AFullVehicleHoldsItsHeightUnderTheHero) {
  loadVehicle({{"fuelLevel", "Full"}}, {0, 4.5f});
  ASSERT_TRUE(vehicle->playerIsOnVehicle);
  stepSeconds(1);
  EXPECT_NEAR(vehicleY(), 3, 1e-4f);
  EXPECT_EQ(vehicle->fireColor, AnimationColor::Blue);
}

TEST_F(VehicleTest, AVehicleAtMidleHealthExplodesWhenBoarded) {
  // The hero starts away from the vehicle so that the damage colour can be checked before boarding
  // starts the countdown.
  loadVehicle({{"healthLevel", "Midle"}}, {6, -9});
  EXPECT_EQ(vehicle->fireColor, AnimationColor::Orange) << "its flames show the damage";
  hero->UpdatePosition(0, 4.5f);
  ASSERT_TRUE(stepUntil([&] { return vehicle->isGoingToExplode; }, 1));
  // Health drops to Empty as soon as the countdown starts, while the vehicle is still there. The
  // destroyed flag follows up to 1.2 s later.
  EXPECT_EQ(vehicle->healthLevel, HealthLevel::Empty);
  EXPECT_FALSE(vehicle->destroyed);
  ASSERT_TRUE(stepUntil([&] { return vehicle->destroyed; }, 1.2));
  // Being destroyed hides the sprite and leaves the vehicle object in place. That is what keeps
  // the pointer usable and lets the restart below revive it.
  EXPECT_FALSE(vehicle->spriteHolder->enabled()) << "gone from sight";
  EXPECT_NE(world->find("VehicleExplosion"), nullptr);
  EXPECT_EQ(CameraController::instance()->smoothShakes, 1);
  // The restart is a flag that the vehicle picks up while stepping, hence the two steps. Health
  // returns to the authored Midle, not to the Empty left by the explosion.
  vehicle->restartObject = true;
  step(2);
  EXPECT_FALSE(vehicle->destroyed) << "a restart brings it back";
  EXPECT_EQ(vehicle->healthLevel, HealthLevel::Midle);
}

struct HitCase {
  const char* weight;
  bool explodes;
};
class VehicleHitTest : public VehicleTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(VehicleHitTest, OnlyALightVehicleBlowsUpWhenHit) {
  // The hero stays off the vehicle, so boarding cannot be what makes it explode and the hit is the
  // sole cause.
  loadVehicle({{"vehicleWeight", GetParam().weight}}, {6, -9});
  vehicle->OnTakeDamage();
  stepSeconds(1.1);
  EXPECT_EQ(vehicle->destroyed, GetParam().explodes);
}

INSTANTIATE_TEST_SUITE_P(Weights, VehicleHitTest,
                         ::testing::Values(HitCase{"Light", true}, HitCase{"Middle", false}, HitCase{"Heavy", false}),
                         [](const auto& info) { return std::string(info.param.weight); });

TEST_F(VehicleTest, AHeavyCentralHardVehicleTiltsAtMostItsScaledLimit) {
  // The hero stands on side B (the left, facing right): the vehicle leans that way by a
  // degree a frame.
  loadVehicle({{"centerMassType", "CentralHard"}, {"vehicleWeight", "Heavy"}}, {-0.8f, 4.5f});
  EXPECT_NEAR(vehicle->maxRotationLeft, 27.3f, 1e-3f);
  EXPECT_NEAR(vehicle->maxRotationRight, 27.3f, 1e-3f);
  ASSERT_TRUE(vehicle->playerIsOnVehicle);
  // At a degree a frame, 1.5 s would reach about 90 degrees without a limit. The angle is compared
  // with the limit before it grows, so 27 still passes under 27.3 and becomes 28, where it stops.
  stepSeconds(1.5);
  EXPECT_NEAR(vehicle->angle, 28, 1) << "stops growing once past the limit";
  float angle = vehicle->angle;
  stepSeconds(0.5);
  // Compared exactly: past the limit the angle must hold still, with no swing back and forth
  // around it.
  EXPECT_EQ(vehicle->angle, angle);
}

TEST_F(VehicleTest, ABoardedVehicleKeepsFollowingItsPathAfterTheHeroStepsOff) {
  // The first point is the vehicle's own starting place and the second lies 8 units to the right.
  // At 2 units/s that is a 4 s trip, so the vehicle is still on its first run when its speed is
  // measured.
  loadVehicle({{"floatingVehicleType", "FollowPathActivateByPlayer"}, {"moveSpeed", 2}, {"followPointsInLoop", true}},
              {6, -9}, {{0, 3}, {8, 3}});
  stepSeconds(1.5);
  EXPECT_NEAR(vehicle->transform().position().x, 0, 1e-3f) << "waits to be boarded";
  hero->UpdatePosition(0, 4.5f);
  ASSERT_TRUE(stepUntil([&] { return vehicle->activeToFollowPoints; }, 1));
  stepSeconds(0.5);
  heroLeaves();
  // Read after the hero has gone, so the two units that follow are covered with nobody aboard.
  float x = vehicle->transform().position().x;
  stepSeconds(1);
  EXPECT_NEAR(vehicle->transform().position().x - x, 2, 0.2f) << "still on its way at moveSpeed";
}

}  // namespace
