// Contacts: trigger and collision enter / exit delivered after the step to both objects,
// exits when a collider is disabled, reshaping without spurious events, handlers that
// change the world, and the layer matrix.

#include "physics_fixture.h"

namespace {

using ektest::ContactLog;
using ektest::PhysicsFixture;
using ek::Vec2;

// The tests load a small scene, change it between steps and read back what the ContactLog
// components wrote down. Delivery comes with stepping, so a change shows up in a log only after a
// later step. Logs are cumulative: a count includes everything since the load, not just the latest
// change.
class ContactsTest : public PhysicsFixture {
 protected:
  // A weightless runner moving right at 5 units/s towards a trigger zone at x = 3.
  void loadRunnerAndZone() {
    // The zone spans x = 2.5 to 3.5 and the runner starts at the origin with radius 0.25. It first
    // touches the zone when its centre is at 2.25, after 0.45 s, and is clear of it at 3.75, after
    // 0.75 s.
    loadObjects({{{"name", "Zone"},
                  {"position", {3, 0}},
                  {"components", {{{"type", "BoxCollider2D"}, {"size", {1, 2}}, {"isTrigger", true}}, {{"type", "ContactLog"}}}}},
                 {{"name", "Runner"},
                  {"components",
                   {{{"type", "RigidBody2D"}, {"gravityScale", 0}, {"velocity", {5, 0}}},
                    {{"type", "CircleCollider2D"}, {"radius", 0.25}},
                    {{"type", "ContactLog"}}}}}});
  }
};

TEST_F(ContactsTest, ATriggerGetsOneEnterAndOneExitAsABodyPassesThrough) {
  loadRunnerAndZone();
  // After 0.55 s the centre is at 2.75, inside the zone, so an exit in the log here would be too
  // early.
  stepSeconds(0.55);
  EXPECT_EQ(log("Zone").events, (std::vector<std::string>{"triggerEnter:Runner"}));
  EXPECT_EQ(log("Runner").events, (std::vector<std::string>{"triggerEnter:Zone"})) << "both objects hear of it";
  // With 1.55 s gone in total the centre is at 7.75, far past 3.75. Comparing the whole list also
  // pins down the order and rules out repeated enters.
  stepSeconds(1.0);
  EXPECT_EQ(log("Zone").events, (std::vector<std::string>{"triggerEnter:Runner", "triggerExit:Runner"}));
  EXPECT_EQ(log("Runner").events, (std::vector<std::string>{"triggerEnter:Zone", "triggerExit:Zone"}));
}

TEST_F(ContactsTest, DisablingATriggerWithABodyInsideSendsTheExit) {
  loadRunnerAndZone();
  // With no gravity and no velocity the runner stays where it is put. Left at 5 units/s it would
  // drift out of the zone, and the exit could no longer be blamed on the disabled trigger.
  body("Runner").setVelocity({0, 0});
  object("Runner").transform().setPosition({3, 0, 0});
  step(3);
  ASSERT_EQ(log("Zone").count("triggerEnter:Runner"), 1u);
  collider("Zone").setEnabled(false);
  step(3);
  EXPECT_EQ(log("Zone").count("triggerExit:Runner"), 1u);
  EXPECT_EQ(log("Runner").count("triggerExit:Zone"), 1u);
  // Switched on again while the body is still inside: a new enter.
  collider("Zone").setEnabled(true);
  step(3);
  EXPECT_EQ(log("Zone").count("triggerEnter:Runner"), 2u);
  // Off and on within one frame still ends the old contact and starts a new one.
  collider("Zone").setEnabled(false);
  collider("Zone").setEnabled(true);
  step(3);
  // The two calls had no step between them, so the collider is enabled both before and after.
  // Comparing only that state would show no change. The second exit and third enter prove that the
  // toggle itself ended the contact.
  EXPECT_EQ(log("Zone").count("triggerExit:Runner"), 2u);
  EXPECT_EQ(log("Zone").count("triggerEnter:Runner"), 3u);
}

TEST_F(ContactsTest, ABodyThatIsDeactivatedOrDestroyedInsideATriggerLeavesIt) {
  loadRunnerAndZone();
  body("Runner").setVelocity({0, 0});
  object("Runner").transform().setPosition({3, 0, 0});
  step(3);
  ASSERT_EQ(log("Zone").count("triggerEnter:Runner"), 1u);
  // Taken while the runner is active, so its log can be read through the reference later. The
  // log() helper looks objects up by name and throws when it finds none.
  ek::GameObject& runner = object("Runner");
  runner.setActive(false);
  step(3);
  EXPECT_EQ(log("Zone").count("triggerExit:Runner"), 1u);
  EXPECT_EQ(runner.getComponent<ContactLog>()->count("triggerExit:Zone"), 0u) << "an inactive object hears nothing";
  runner.setActive(true);
  step(3);
  ASSERT_EQ(log("Zone").count("triggerEnter:Runner"), 2u);
  world->destroy(&runner);
  step();
  // ContactLog builds its text from the other collider's object name, so the exit has to arrive
  // while the runner's collider and object can still be read.
  EXPECT_EQ(log("Zone").count("triggerExit:Runner"), 2u) << "told while the runner is being destroyed";
}

TEST_F(ContactsTest, AChildCollidersContactsReachItsObjectAndTheBodysObject) {
  loadObjects({{{"name", "Zone"},
                {"position", {0, 0}},
                {"components", {{{"type", "BoxCollider2D"}, {"size", {1, 1}}, {"isTrigger", true}}}}},
               {{"name", "Hero"},
                {"position", {0, 5}},
                {"components", {{{"type", "RigidBody2D"}, {"gravityScale", 0}}, {{"type", "ContactLog"}}}},
                {"children",
                 {{{"name", "Sword"},
                   {"position", {1, 0}},
                   {"components", {{{"type", "CircleCollider2D"}, {"radius", 0.2}}, {{"type", "ContactLog"}}}}}}}}});
  // The sword sits one unit to the right of the hero, so a hero at x = -1 puts it on the zone's
  // centre. The hero starts at y = 5 to keep the sword clear of the zone until then.
  object("Hero").transform().setPosition({-1, 0, 0});
  step(3);
  EXPECT_EQ(log("Sword").events, (std::vector<std::string>{"triggerEnter:Zone"}));
  // The hero has a body but no collider of its own, so this entry can only come from the sword.
  // Exactly one entry in each log means that neither object is told twice.
  EXPECT_EQ(log("Hero").events, (std::vector<std::string>{"triggerEnter:Zone"}));
}

TEST_F(ContactsTest, LandingGivesACollisionWithPointsAndANormalTowardsTheReceiver) {
  loadObjects({ground(),
               {{"name", "Box"},
                {"position", {0, 2}},
                {"components", {{{"type", "RigidBody2D"}}, {{"type", "BoxCollider2D"}}, {{"type", "ContactLog"}}}}}});
  // The slab from ground() carries no log, so one is added before the box has had time to land.
  object("Ground").addComponent<ContactLog>();
  stepSeconds(1.5);
  ASSERT_EQ(log("Box").count("collisionEnter:Ground"), 1u);
  // This refers into the log's vector, which may move its records when it grows. No step runs
  // while the reference is in use.
  const ContactLog::Record& landing = log("Box").collisions.front();
  EXPECT_EQ(landing.collision.gameObject, &object("Ground"));
  // Fields are named from the receiver's side: gameObject is the object that was hit, while
  // otherCollider is the receiver's own collider.
  EXPECT_EQ(landing.collision.otherCollider, &collider("Box"));
  EXPECT_EQ(landing.collision.rigidbody, nullptr) << "the ground is static";
  // Checked before the loop, since a loop over an empty list would pass without testing a single
  // point.
  ASSERT_EQ(landing.contacts.size(), 2u) << "a box flat on the ground touches at two corners";
  for (const ek::ContactPoint2D& p : landing.contacts) {
    EXPECT_NEAR(p.normal.y, 1, 1e-4f) << "from the ground up towards the box";
    EXPECT_NEAR(p.point.y, 0, 0.05f);
    // The corners lie at x = -0.5 and x = 0.5, and the absolute value accepts them in either
    // order.
    EXPECT_NEAR(std::fabs(p.point.x), 0.5f, 0.05f);
  }
  ASSERT_EQ(log("Ground").count("collisionEnter:Box"), 1u);
  const ContactLog::Record& seenByGround = log("Ground").collisions.front();
  // The same landing seen from below: the normal is flipped, so it again points at the object that
  // receives the event.
  EXPECT_NEAR(seenByGround.contacts.front().normal.y, -1, 1e-4f);
  EXPECT_EQ(seenByGround.collision.gameObject, &object("Box"));
  EXPECT_EQ(seenByGround.collision.rigidbody, &body("Box"));
}

TEST_F(ContactsTest, ReshapingACapsuleKeepsItsContacts) {
  loadObjects({ground(),
               {{"name", "Hero"},
                {"position", {0, 1}},
                {"components",
                 {{{"type", "RigidBody2D"}}, {{"type", "CapsuleCollider2D"}, {"size", {0.5, 2}}}, {{"type", "ContactLog"}}}}}});
  stepSeconds(1);
  ASSERT_EQ(log("Hero").events, (std::vector<std::string>{"collisionEnter:Ground"}));
  auto& capsule = *object("Hero").getComponent<ek::CapsuleCollider2D>();
  // The arguments are offset and size. Standing, the capsule spans -1 to 1 around the hero. Height
  // 1 at offset -0.5 spans -1 to 0, so the feet stay on the ground.
  capsule.reshape({0, -0.5f}, {0.5f, 1});  // crouch: same feet, half the height
  stepSeconds(0.5);
  capsule.reshape({0, 0}, {0.5f, 2});
  stepSeconds(0.5);
  // The full list is compared because a reshape that broke the contact would add an exit and
  // another enter.
  EXPECT_EQ(log("Hero").events, (std::vector<std::string>{"collisionEnter:Ground"}));
  EXPECT_NEAR(position("Hero").y, 1, 0.02f);
}

TEST_F(ContactsTest, LayersThatDoNotCollidePassThroughEachOther) {
  // Player and Enemy ignore each other in the project's matrix.
  auto falling = [](const char* name, const char* layerName, float y) {
    return nlohmann::json{{"name", name},
                          {"layer", layerName},
                          {"position", {0, y}},
                          {"components", {{{"type", "RigidBody2D"}}, {{"type", "BoxCollider2D"}}, {{"type", "ContactLog"}}}}};
  };
  loadObjects({ground(), falling("Enemy", "Enemy", 0.5f), falling("Hero", "Player", 3)});
  stepSeconds(2);
  // Both boxes end at y = 0.5, in the same place. Had they collided, the hero would have stopped
  // at 1.5.
  EXPECT_NEAR(position("Hero").y, 0.5f, 0.05f) << "fell through the enemy onto the ground";
  EXPECT_EQ(log("Hero").count("collisionEnter:Enemy"), 0u);

  // A layer change counts at the next step: as Default the hero lands on the enemy's top.
  object("Hero").transform().setPosition({0, 3, 0});
  // The hero is lifted clear of the enemy before the layer changes. Otherwise the two would
  // already overlap when they begin to collide, and there would be no fall onto the enemy's top.
  object("Hero").setLayer(0);
  stepSeconds(2);
  // The enemy's top is at 1 and half the hero's height is 0.5, which gives 1.5.
  EXPECT_NEAR(position("Hero").y, 1.5f, 0.05f);
  EXPECT_EQ(log("Hero").count("collisionEnter:Enemy"), 1u);
}

// Destroys what it touches and spawns a marker, from inside the contact handler.
class Crusher : public ek::Component {
  EK_COMPONENT(Crusher)
  void onCollisionEnter2D(const ek::Collision2D& c) override {
    // The hammer later lands on the marker, which calls this handler again. Without the name check
    // it would destroy that marker, spawn another and bounce once more.
    if (c.gameObject->name != "Victim") return;
    world().destroy(c.gameObject);
    world().createObject("Marker")->addComponent<ek::BoxCollider2D>();
    gameObject().getComponent<ek::RigidBody2D>()->setVelocity({0, 5});
  }
};

TEST_F(ContactsTest, HandlersMayDestroyCreateAndMoveBodies) {
  // Registered before the load because the scene refers to the component by its type name.
  world->registry().add<Crusher>();
  loadObjects({{{"name", "Victim"}, {"components", {{{"type", "BoxCollider2D"}}}}},
               {{"name", "Hammer"},
                {"position", {0, 3}},
                {"components", {{{"type", "RigidBody2D"}}, {{"type", "BoxCollider2D"}}, {{"type", "Crusher"}}}}}});
  stepSeconds(1);
  EXPECT_EQ(world->find("Victim"), nullptr);
  ASSERT_NE(world->find("Marker"), nullptr);
  // The marker is never positioned, so it sits at the origin, where the victim was. The victim is
  // already known to be gone, so the collider found here is not its own.
  EXPECT_NE(ek::Physics2D::overlapPoint({0, 0}), nullptr) << "the marker's collider is in the world";
  stepSeconds(1);
  // The marker's top is at 0.5, so the hammer rests at about y = 1. The scene has no ground, and
  // without the marker's collider the hammer would keep falling.
  EXPECT_GT(position("Hammer").y, 0.9f) << "bounced up by its handler, then landed on the marker";
}

}  // namespace
