// Life cycle of objects and components: hook order on creation, first frame and
// destruction; deferred destruction and handles; activation.

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "support/world_fixture.h"

namespace {

// Logs every hook of every Recorder as "label.hook" in one list, so that order can be compared
// across objects and the calls remain readable after their component is freed. The tests build a
// scene, step or change it, compare the list with the expected order and clear it before the next
// phase. TransformTest stands apart: it checks parent and child poses in a bare World.
std::vector<std::string> gCalls;

class Recorder : public ek::Component {
  EK_COMPONENT(Recorder)
  std::string label = "r";
  // Lets the scene set the label. It is applied before awake, which is why the first entry reads
  // "a.awake" and not "r.awake".
  void declareFields(ek::Fields& f) override { f("label", label); }
  void awake() override { gCalls.push_back(label + ".awake"); }
  void onEnable() override { gCalls.push_back(label + ".onEnable"); }
  void start() override { gCalls.push_back(label + ".start"); }
  void fixedUpdate() override { gCalls.push_back(label + ".fixedUpdate"); }
  void update() override { gCalls.push_back(label + ".update"); }
  void lateUpdate() override { gCalls.push_back(label + ".lateUpdate"); }
  void onDisable() override { gCalls.push_back(label + ".onDisable"); }
  void onDestroy() override { gCalls.push_back(label + ".onDestroy"); }
};

class LifecycleTest : public ektest::WorldFixture {
 protected:
  LifecycleTest() {
    // The list is global and would carry entries over from the test before.
    gCalls.clear();
    world->registry().add<Recorder>();
  }
};

TEST_F(LifecycleTest, HooksRunInFrameOrderFromCreationToDestruction) {
  // The first frame of 1/60 s runs no physics step (0.0167 < 0.02); the second runs one.
  loadScene("S", {{"objects", {{{"name", "A"}, {"components", {{{"type", "Recorder"}, {"label", "a"}}}}}}}});
  // Loading wakes and enables the component at once; start waits for the first frame.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"a.awake", "a.onEnable"}));
  gCalls.clear();
  step();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"a.start", "a.update", "a.lateUpdate"}));
  gCalls.clear();
  step();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"a.fixedUpdate", "a.update", "a.lateUpdate"}));

  gCalls.clear();
  ek::GameObject* a = world->find("A");
  // A handle turns false once its object is freed, where the raw pointer would dangle.
  ek::Handle<ek::GameObject> handle = a;
  world->destroy(a);
  EXPECT_TRUE(handle) << "destruction waits for the end of the frame";
  EXPECT_TRUE(gCalls.empty());
  step();
  EXPECT_FALSE(handle);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"a.onDisable", "a.onDestroy"})) << "a destroyed object gets no more updates";
  EXPECT_EQ(world->find("A"), nullptr);
}

TEST_F(LifecycleTest, InactiveObjectsWakeWhenFirstActivatedAndDeactivationStopsUpdates) {
  loadScene("S", {{"objects", {{{"name", "A"}, {"active", false}, {"components", {{{"type", "Recorder"}, {"label", "a"}}}}}}}});
  step();
  EXPECT_TRUE(gCalls.empty());
  ek::GameObject* a = world->objects().front().get();
  // The hooks held back at loading run inside this call, before any step.
  a->setActive(true);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"a.awake", "a.onEnable"}));
  gCalls.clear();
  step();
  // start still comes before the first fixedUpdate. The physics step is due because the idle frame
  // counted too: 2/60 = 0.033 s is over 0.02.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"a.start", "a.fixedUpdate", "a.update", "a.lateUpdate"}));
  gCalls.clear();
  a->setActive(false);
  step();
  // Disabled but not destroyed: no onDestroy, and no update in the step that followed.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"a.onDisable"}));
}

TEST_F(LifecycleTest, DestroyingAParentDestroysChildrenFirstAndComponentsCreatedInUpdateStartNextFrame) {
  loadScene("S", {{"objects",
                   {{{"name", "P"},
                     {"components", {{{"type", "Recorder"}, {"label", "p"}}}},
                     {"children", {{{"name", "C"}, {"components", {{{"type", "Recorder"}, {"label", "c"}}}}}}}}}}});
  step();
  ek::GameObject* p = world->find("P");
  ek::Handle<ek::GameObject> child = world->find("C");
  gCalls.clear();
  // Only the parent is named; the child goes with it.
  world->destroy(p);
  step();
  EXPECT_FALSE(child);
  // Just the last four calls, so anything logged earlier in the frame does not matter. With fewer
  // than four entries this range would be invalid.
  std::vector<std::string> teardown(gCalls.end() - 4, gCalls.end());
  EXPECT_EQ(teardown, (std::vector<std::string>{"c.onDisable", "c.onDestroy", "p.onDisable", "p.onDestroy"}));

  gCalls.clear();
  ek::GameObject* made = world->createObject("Made");
  made->addComponent<Recorder>()->label = "m";  // awake ran before the label was set
  step();
  // Whether a physics step falls in this frame depends on the time left over from earlier ones, so
  // that call is dropped before comparing.
  std::erase(gCalls, "m.fixedUpdate");
  // The first two carry the default label because addComponent runs them before it returns; start
  // waits for the step.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"r.awake", "r.onEnable", "m.start", "m.update", "m.lateUpdate"}));
}

TEST_F(LifecycleTest, DelayedDestructionWaitsForGameTime) {
  ek::GameObject* o = world->createObject("Timed");
  ek::Handle<ek::GameObject> h = o;
  world->destroy(o, 0.5f);
  // 0.45 s is short of the 0.5 s delay, and 0.1 s more passes it.
  stepSeconds(0.45);
  EXPECT_TRUE(h);
  stepSeconds(0.1);
  EXPECT_FALSE(h);
}

TEST(TransformTest, HalfTurnAboutVerticalAxisMirrorsChildren) {
  ek::World world;
  ek::GameObject* parent = world.createObject("Hero");
  ek::GameObject* zone = world.createObject("HitZone");
  zone->transform().setParent(&parent->transform(), false);
  zone->transform().setLocalPosition({1.5f, 0.25f, 0});
  // The child was placed first and still follows: its world x is 10 + 1.5 = 11.5.
  parent->transform().setPosition({10, 2, 0});
  EXPECT_FLOAT_EQ(zone->transform().position().x, 11.5f);
  EXPECT_FLOAT_EQ(parent->transform().right().x, 1.0f);

  // A half turn about y negates the child's x offset, 10 - 1.5 = 8.5, and leaves its height at 2 +
  // 0.25. The checks allow a small error because the sine and cosine of a half turn are not exact
  // in floating point.
  parent->transform().setLocalEulerAngles({0, 180, 0});
  EXPECT_NEAR(zone->transform().position().x, 8.5f, 1e-5);
  EXPECT_NEAR(zone->transform().position().y, 2.25f, 1e-5);
  EXPECT_NEAR(parent->transform().right().x, -1.0f, 1e-6);
  EXPECT_TRUE(zone->transform().facesLeft());
  EXPECT_NEAR(parent->transform().localEulerAngles().y, 180.0f, 1e-3);

  // Reparenting keeps the world pose; a cycle is refused.
  zone->transform().setParent(nullptr);
  EXPECT_NEAR(zone->transform().position().x, 8.5f, 1e-5);
  // The parent now hangs under the zone, so putting the zone under the parent would close a loop.
  // The refused call leaves the zone without a parent.
  parent->transform().setParent(&zone->transform());
  zone->transform().setParent(&parent->transform());
  EXPECT_EQ(zone->transform().parent(), nullptr);
}

}  // namespace
