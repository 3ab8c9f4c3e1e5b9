// Walking off a platform: a box that stands on a platform, perhaps long enough to fall
// asleep, then walks off its edge onto the ground below. The platform's component, which
// listens only for collision enters and exits, hears the box arrive and leave exactly once.

#include "physics_fixture.h"

namespace {

using ektest::PhysicsFixture;

/// Sets its body's horizontal speed before every step.
class Stroller : public ek::Component {
  EK_COMPONENT(Stroller)

 public:
  float speed = 0;
  void fixedUpdate() override {
    auto* body = gameObject().getComponent<ek::RigidBody2D>();
    body->setVelocity({speed, body->velocity().y});
  }
};

/// Counts collision enters and exits, and handles nothing else (a lift's kind of listener).
class RiderCounter : public ek::Component {
  EK_COMPONENT(RiderCounter)

 public:
  int enters = 0, exits = 0;
  void onCollisionEnter2D(const ek::Collision2D&) override { ++enters; }
  void onCollisionExit2D(const ek::Collision2D&) override { ++exits; }
};

struct WalkOffCase {
  const char* name;
  const char* platformBody;  // the platform's RigidBody2D type, or "" for a collider alone
  double restSeconds;        // standing still on it first (long enough to sleep, or not)
};

class WalkingOffTest : public PhysicsFixture, public ::testing::WithParamInterface<WalkOffCase> {
 protected:
  WalkingOffTest() {
    world->registry().add<Stroller>();
    world->registry().add<RiderCounter>();
  }

  /// A platform 2.4 wide with its top at y = 2 over the ground, and a box standing on it.
  void loadPlatformAndBox() {
    nlohmann::json platform = {{"name", "Platform"},
                               {"layer", "Ground"},
                               {"position", {0, 1.8}},
                               {"components", {{{"type", "BoxCollider2D"}, {"size", {2.4, 0.4}}}, {{"type", "RiderCounter"}}}}};
    if (*GetParam().platformBody)
      platform["components"].push_back({{"type", "RigidBody2D"}, {"bodyType", GetParam().platformBody}});
    loadObjects({ground(),
                 platform,
                 {{"name", "Box"},
                  {"position", {0, 2.5}},
                  {"components",
                   {{{"type", "RigidBody2D"}, {"freezeRotation", true}},
                    {{"type", "BoxCollider2D"}, {"size", {0.6, 1}}},
                    {{"type", "Stroller"}}}}}});
  }
  RiderCounter& platform() { return *object("Platform").getComponent<RiderCounter>(); }
};

TEST_P(WalkingOffTest, ThePlatformHearsTheBoxLeave) {
  loadPlatformAndBox();
  stepSeconds(0.5 + GetParam().restSeconds);
  ASSERT_EQ(platform().enters, 1);
  ASSERT_EQ(platform().exits, 0);
  object("Box").getComponent<Stroller>()->speed = 3;
  ASSERT_TRUE(stepUntil([&] { return position("Box").y < 0.6f; }, 3)) << "walked off onto the ground";
  object("Box").getComponent<Stroller>()->speed = 0;
  stepSeconds(1);
  EXPECT_EQ(platform().enters, 1);
  EXPECT_EQ(platform().exits, 1);
}

INSTANTIATE_TEST_SUITE_P(Platforms, WalkingOffTest,
                         ::testing::Values(WalkOffCase{"Kinematic", "Kinematic", 0},
                                           WalkOffCase{"KinematicAfterSleeping", "Kinematic", 2},
                                           WalkOffCase{"Static", "Static", 0},
                                           WalkOffCase{"StaticAfterSleeping", "Static", 2},
                                           WalkOffCase{"ColliderAlone", "", 0},
                                           WalkOffCase{"ColliderAloneAfterSleeping", "", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
