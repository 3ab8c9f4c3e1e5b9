// Scene loading, lookups, broadcasts and the singleton convention.

#include <gtest/gtest.h>

#include "engine/core/singleton.h"
#include "engine/core/world.h"
#include "support/world_fixture.h"

namespace {

// Does nothing beyond being a second component type on P2, so the broadcast has to pick out the
// one component there that implements IPing.
class Marker : public ek::Component {
  EK_COMPONENT(Marker)
};

struct IPing {
  virtual ~IPing() = default;
  virtual void Ping() = 0;
};

class Pinged : public ek::Component, public IPing {
  EK_COMPONENT(Pinged)
  int pings = 0;
  bool fails = false;
  void declareFields(ek::Fields& f) override { f("fails", fails); }
  void Ping() override {
    // Counted before the throw, so a failing receiver still shows that it was reached.
    ++pings;
    if (fails) throw std::runtime_error("receiver broke");
  }
};

// Ties the singleton calls together: instance() finds or creates the object, and awake() puts in
// the claim. The result is stored in claimed so that a test can see which copy won.
class Manager : public ek::Component {
  EK_COMPONENT(Manager)
  static constexpr const char* kTemplatePath = "Test/Manager";
  static Manager* instance() { return ek::singletonInstance<Manager>(); }
  bool claimed = false;
  void awake() override { claimed = ek::claimSingleton(this); }
};

class SceneTest : public ektest::WorldFixture {
 protected:
  SceneTest() {
    world->registry().add<Marker>();
    world->registry().add<Pinged>();
    world->registry().add<Manager>();
    // Has to carry the same name as Manager::kTemplatePath, and the types are registered first
    // because templates and scenes refer to components by type name.
    world->data().addTemplate("Test/Manager", {{"name", "Manager"}, {"components", {{{"type", "Manager"}}}}});
    world->data().addScene("Second", {{"objects", {{{"name", "B1"}}, {{"name", "B2"}}}}});
  }
};

TEST_F(SceneTest, AsyncLoadReplacesAllButKeptObjectsOnALaterFrame) {
  loadScene("First", {{"objects", {{{"name", "A1"}}, {{"name", "Keep"}, {"children", {{{"name", "KeepChild"}}}}}}}});
  world->keepAcrossLoads(world->find("KeepChild"));  // keeps the whole root
  // A handle rather than a raw pointer, because it is tested after A1 has been destroyed, when it
  // must read as empty.
  ek::Handle<ek::GameObject> a1 = world->find("A1");

  // The call merely queues the load: the old scene stays active until the next step() does the
  // swap.
  auto load = world->loadSceneAsync("Second");
  EXPECT_FALSE(load->isDone);
  EXPECT_EQ(world->activeScene().name(), "First");
  step();
  EXPECT_TRUE(load->isDone);
  EXPECT_FALSE(load->failed);
  EXPECT_EQ(world->activeScene().name(), "Second");
  EXPECT_FALSE(a1);
  EXPECT_NE(world->find("Keep"), nullptr);
  EXPECT_NE(world->find("KeepChild"), nullptr);
  EXPECT_NE(world->find("B1"), nullptr);
  EXPECT_NE(world->find("B2"), nullptr);

  // A failed load also ends with isDone set, so code that waits on isDone must look at failed
  // before relying on the new scene.
  auto bad = world->loadSceneAsync("Nowhere");
  step();
  EXPECT_TRUE(bad->isDone && bad->failed);
  EXPECT_EQ(world->activeScene().name(), "Second") << "a failed load keeps the current scene";
  EXPECT_NE(world->find("B1"), nullptr);
}

TEST_F(SceneTest, BroadcastReachesEveryImplementerOnceAndStopsAtAFailure) {
  loadScene("S", {{"objects",
                   {{{"name", "P1"}, {"components", {{{"type", "Pinged"}}}}},
                    {{"name", "Off"}, {"active", false}, {"components", {{{"type", "Pinged"}}}}},
                    {{"name", "P2"}, {"components", {{{"type", "Pinged"}}, {{"type", "Marker"}}}}}}}});
  world->broadcast<IPing>([](IPing& p) { p.Ping(); });
  // Passing true includes inactive objects, and the indices below rely on scene order: P1, Off,
  // P2.
  auto all = world->findObjectsOfType<Pinged>(true);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0]->pings, 1);
  EXPECT_EQ(all[1]->pings, 0) << "inactive objects are not reached";
  EXPECT_EQ(all[2]->pings, 1);

  // P1 comes first and throws, so its count goes from 1 to 2 while P2 stays at 1. The exception is
  // logged by the broadcast and does not reach the test.
  all[0]->fails = true;
  world->broadcast<IPing>([](IPing& p) { p.Ping(); }, "Ping");
  EXPECT_EQ(all[0]->pings, 2);
  EXPECT_EQ(all[2]->pings, 1) << "the broadcast ended at the failing receiver";
  EXPECT_TRUE(ek::Log::global().contains("receiver broke", ek::LogLevel::Error));
}

TEST_F(SceneTest, SingletonIsFoundOrCreatedKeptAcrossLoadsAndDuplicatesRemoveThemselves) {
  // Empty braces would not make an array in nlohmann's syntax, so the empty list is spelled out.
  loadScene("S", {{"objects", nlohmann::json::array()}});
  Manager* m = Manager::instance();
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(m->claimed);
  EXPECT_EQ(Manager::instance(), m);
  EXPECT_EQ(m->transform().position(), ek::Vec3{});

  // A scene that brings its own copy: the copy destroys its own object.
  world->data().addScene("WithCopy", {{"objects", {{{"name", "Copy"}, {"components", {{{"type", "Manager"}}}}}}}});
  world->loadSceneAsync("WithCopy");
  // The load itself completes on the first frame, and the copy must have removed itself by the end
  // of the second.
  step(2);
  EXPECT_EQ(Manager::instance(), m);
  EXPECT_EQ(world->find("Copy"), nullptr);
  EXPECT_EQ(world->findObjectsOfType<Manager>().size(), 1u);
}

TEST_F(SceneTest, SingletonPlacedInTheSceneIsUsedAndNoTemplateCopyIsMade) {
  loadScene("S", {{"objects", {{{"name", "Placed"}, {"components", {{{"type", "Manager"}}}}}}}});
  ek::GameObject* placed = world->find("Placed");
  EXPECT_EQ(Manager::instance(), placed->getComponent<Manager>());
  EXPECT_EQ(world->findObjectsOfType<Manager>().size(), 1u);
  // The test makes no call to keepAcrossLoads, so the singleton calls must have marked the object.
  EXPECT_TRUE(placed->keptAcrossLoads());
}

}  // namespace
