// Blood that settles, flashes and blinks that end where they should, crumbling ground.

#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/effects/alpha_blink_effect.h"
#include "game/effects/blink_effect.h"
#include "game/effects/blood_splat.h"
#include "game/effects/combat_effects.h"
#include "game/effects/remove_ground_effect.h"
#include "game/effects/sprite_motion_effects.h"
#include "game/camera/camera_controller.h"
#include "game/world/lever_controller.h"
#include "support/world_fixture.h"

namespace {

using nlohmann::json;

class EffectsTest : public ektest::WorldFixture {
 protected:
  void load(json objects) { loadScene("EffectsTest", {{"objects", std::move(objects)}}); }
  // Neither the lookup by name nor the component is checked for null, so the loaded scene must
  // hold an object of that name with a T on it.
  template <class T>
  T& component(const std::string& name) {
    return *world->find(name)->getComponent<T>();
  }
  // The box is 1 high and centred at y = -0.5, which puts its upper face at y = 0. The splat tests
  // measure their heights from there.
  static json ground(const std::string& tag, const std::string& layer) {
    return {{"name", "Floor"}, {"tag", tag}, {"layer", layer}, {"position", {0, -0.5}},
            {"components", {{{"type", "BoxCollider2D"}, {"size", {20, 1}}}}}};
  }
};

// A splat dropped on a surface: ground keeps it, spikes with no ground near destroy it.
TEST_F(EffectsTest, SplatsSettleOnGroundAndVanishOnSpikes) {
  struct Case {
    const char* what;
    json floor;
    bool expectKept;
  };
  const Case cases[] = {
      {"ground", ground("Ground", "Ground"), true},
      {"spikes without ground", ground("Spikes", "Hazard"), false},
  };
  // Every case loads its scene again, so a splat meets just the floor of its own case.
  for (const Case& c : cases) {
    load({c.floor});
    // A handle rather than a raw pointer: the spikes case destroys the splat while the test still
    // holds it, and the handle then converts to false instead of dangling.
    ek::Handle<ek::GameObject> splat = world->instantiate("Effects/BloodSplat", {0, 0.05f, 0});
    ASSERT_TRUE(splat) << c.what;
    splat->getComponent<BloodSplat>()->Initialize(BloodSplat::SplatLocation::Foreground);
    stepSeconds(0.8);
    EXPECT_EQ(static_cast<bool>(splat), c.expectKept) << c.what;
    if (c.expectKept) {
      EXPECT_TRUE(splat->getComponent<BloodSplat>()->settled()) << c.what;
      // A settled splat has given up its rigid body, so physics no longer moves it.
      EXPECT_EQ(splat->getComponent<ek::RigidBody2D>(), nullptr) << c.what << ": it lies still";
    }
  }
}

TEST_F(EffectsTest, BackgroundSplatsAreTintedAndDrawnBehind) {
  load({ground("Ground", "Ground")});
  ek::GameObject* front = world->instantiate("Effects/BloodSplat", {-2, 3, 0});
  ek::GameObject* back = world->instantiate("Effects/BloodSplat", {2, 3, 0});
  auto* frontSprite = front->getComponentInChildren<ek::SpriteRenderer>();
  // Read before Initialize, so the comparison below shows that a foreground splat keeps the order
  // its template gave it, while a background one is moved to 0.
  int templateOrder = frontSprite->sortingOrder;
  front->getComponent<BloodSplat>()->Initialize(BloodSplat::SplatLocation::Foreground);
  back->getComponent<BloodSplat>()->Initialize(BloodSplat::SplatLocation::Background);
  auto* backSprite = back->getComponentInChildren<ek::SpriteRenderer>();
  EXPECT_EQ(frontSprite->sortingOrder, templateOrder);
  EXPECT_EQ(frontSprite->color, ek::Color::white());
  EXPECT_EQ(backSprite->sortingOrder, 0);
  EXPECT_EQ(backSprite->color, back->getComponent<BloodSplat>()->backgroundTint);
  // The scale varies between splats, so only its range can be checked.
  float scale = back->transform().localScale().x;
  EXPECT_GE(scale, 0.8f);
  EXPECT_LE(scale, 1.5f);
}

// Blood thrown from a hit falls and leaves splats on the ground under it.
TEST_F(EffectsTest, BloodLeavesSplatsOnTheGround) {
  load({ground("Ground", "Ground")});
  world->instantiate("Effects/Blood", {0, 1, 0});
  stepSeconds(2);
  auto splats = world->findObjectsOfType<BloodSplat>();
  // Without this the loop below would pass on an empty list and prove nothing.
  ASSERT_FALSE(splats.empty());
  for (BloodSplat* splat : splats) EXPECT_NEAR(splat->transform().position().y, 0, 0.25f);
}

TEST_F(EffectsTest, MuzzleFlashShowsForOneSecond) {
  load({{{"name", "Flash"}, {"components", {{{"type", "ShootEffect"}}}}}});
  ek::GameObject* flash = world->find("Flash");
  // The scene defines this one object, so the last entry in the world's list is taken when the
  // lookup by name gives null.
  if (!flash) flash = world->objects().back().get();
  EXPECT_FALSE(flash->activeSelf()) << "off from creation";
  flash->setActive(true);
  // Checks at 0.9 s and 1.1 s enclose the one second that starts with setActive(true).
  stepSeconds(0.9);
  EXPECT_TRUE(flash->activeSelf());
  stepSeconds(0.2);
  EXPECT_FALSE(flash->activeSelf());
}

// Counted from the first call: a second call at 1 s changes nothing, Hide is playing at 5.1 s with
// the ground still removed, and at 7.2 s it is whole again.
TEST_F(EffectsTest, CrumblingGroundCrumblesOnceUntilItIsBack) {
  load({{{"name", "Crumbling"}, {"template", "Effects/CrumblingGround"}}});
  auto& ground = component<RemoveGroundEffect>("Crumbling");
  ground.RemoveGround();
  EXPECT_EQ(ground.animator->currentStateName(), "Remove");
  stepSeconds(1);
  ground.RemoveGround();
  EXPECT_EQ(ground.animator->currentStateName(), "Remove") << "already removed: nothing";
  // Brings the total to 5.1 s after the first call. Hide is expected on that schedule, so a
  // repeated call must not start the wait over.
  stepSeconds(4.1);
  EXPECT_EQ(ground.animator->currentStateName(), "Hide");
  EXPECT_TRUE(ground.removed);
  stepSeconds(2.1);
  EXPECT_FALSE(ground.removed) << "intact again";
}

// A lever pull crumbles the ground it drives: the camera shakes, the ground stops holding
// things up while it is gone and holds them again once it has mended.
TEST_F(EffectsTest, ALeverCrumblesTheGroundWhichLetsGoAndHoldsAgain) {
  // The lever names its target by the path "/Crumbling", so the ground needs that name at the root
  // of the scene. The camera is there because the crumbling shakes it.
  load({{{"name", "Main Camera"}, {"components", {{{"type", "Camera"}}, {{"type", "CameraController"}}}}},
        {{"name", "Crumbling"}, {"template", "Effects/CrumblingGround"}},
        {{"name", "Lever"}, {"template", "World/Lever"}, {"position", {3, 0}},
         {"fields", {{"LeverController", {{"mechanisms", {"/Crumbling"}}}}}}}});
  auto& ground = component<RemoveGroundEffect>("Crumbling");
  auto* collider = world->find("Crumbling")->getComponent<ek::Collider2D>();
  auto* camera = world->find("Main Camera")->getComponent<CameraController>();
  // Time from the pull: at 0.9 s nothing has happened, at 1.1 s the ground counts as removed but
  // still carries, at 1.6 s its collider is off, at 6.2 s it is mending and at 8.3 s it carries
  // again.
  component<LeverController>("Lever").TakeDamage(1);
  stepSeconds(0.9);
  EXPECT_FALSE(ground.removed) << "the lever is still swinging";
  stepSeconds(0.2);
  EXPECT_TRUE(ground.removed);
  EXPECT_TRUE(camera->cameraIsShaking);
  // removed and the collider change at different moments, so the flag alone does not tell whether
  // something can stand on the ground.
  EXPECT_TRUE(collider->enabled()) << "it cracks before it gives way";
  stepSeconds(0.5);
  EXPECT_FALSE(collider->enabled());
  stepSeconds(4.6);
  EXPECT_EQ(ground.animator->currentStateName(), "Hide");
  EXPECT_FALSE(collider->enabled()) << "still mending";
  stepSeconds(2.1);
  EXPECT_FALSE(ground.removed);
  EXPECT_TRUE(collider->enabled());
}

TEST_F(EffectsTest, BlinksEndOpaqueAndStayInTheirRange) {
  load({{{"name", "Sprite"},
         {"components", {{{"type", "SpriteRenderer"}}, {{"type", "BlinkEffect"}}, {{"type", "AlphaBlinkEffect"}}}}}});
  auto& blink = component<BlinkEffect>("Sprite");
  blink.PlayBlinkEffect();
  // Alpha is checked after every frame, since a single sample could miss a value outside 0 to 0.4.
  for (int i = 0; i < 120; ++i) {
    step();
    EXPECT_GE(blink.alpha(), 0.0f);
    EXPECT_LE(blink.alpha(), 0.4f);
  }
  // This blink has no end time and must be stopped by hand. Stopping puts alpha back to 1, which
  // lies outside the blinking range.
  blink.StopBlinkEffect();
  EXPECT_FLOAT_EQ(blink.alpha(), 1);
  // Scene data starts a timed blink by message (an animation event).
  world->find("Sprite")->sendMessage("PlayBlinkEffect", 0.5f);
  // One frame lets the blink write its first alpha. The 0.6 s that follow then outlast the 0.5 s
  // sent with the message.
  step();
  EXPECT_TRUE(blink.playBlinkEffect);
  EXPECT_LE(blink.alpha(), 0.4f);
  stepSeconds(0.6);
  EXPECT_FALSE(blink.playBlinkEffect);
  EXPECT_FLOAT_EQ(blink.alpha(), 1);

  // Both effects sit on the same object, so this one starts only after the other has ended and
  // restored alpha.
  auto& alphaBlink = component<AlphaBlinkEffect>("Sprite");
  alphaBlink.PlayBlinkEffect(1);
  stepSeconds(0.9);
  EXPECT_TRUE(alphaBlink.playBlinkEffect);
  stepSeconds(0.2);
  EXPECT_FALSE(alphaBlink.playBlinkEffect);
  EXPECT_FLOAT_EQ(alphaBlink.alpha(), 1);
}

TEST_F(EffectsTest, GrowUpEffectGrowsInSteps) {
  load({{{"name", "Sprout"}, {"components", {{{"type", "GrowUpEffect"}}}}}});
  auto& sprout = world->find("Sprout")->transform();
  step();
  // The first step comes within one frame. The final 1.15 is 5 x 0.23, and it is not cut back to
  // the maximum it passes.
  EXPECT_NEAR(sprout.localScale().y, 0.23f, 1e-4f);
  stepSeconds(2.6);
  EXPECT_NEAR(sprout.localScale().y, 1.15f, 1e-4f) << "the last step passes the maximum and stays";
}

}  // namespace
