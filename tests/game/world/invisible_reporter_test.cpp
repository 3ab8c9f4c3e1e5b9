// InvisibleReporter: relays its renderer's visibility changes to up to two targets.

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "game/world/invisible_report.h"
#include "game/world/invisible_reporter.h"
#include "support/world_fixture.h"

namespace {

// Checks a relay by calling its visibility hooks directly and reading what its targets received.
// Listeners named in the scene data append their object's name and the call to this shared list,
// so one comparison covers both which targets were told and in what order. The relay passes calls
// on at once, so no steps are needed. The last test uses a dash target in place of a listener and
// reads its layer.
std::vector<std::string> gCalls;

class Listener : public ek::Component, public InvisibleReport {
  EK_COMPONENT(Listener)
 public:
  void OnVisible() override { gCalls.push_back(gameObject().name + ".OnVisible"); }
  void OnInvisible() override { gCalls.push_back(gameObject().name + ".OnInvisible"); }
};

class InvisibleReporterTest : public ektest::WorldFixture {
 protected:
  InvisibleReporterTest() {
    // The list is global and outlives a test, while the fixture is built anew for each one, so it
    // is emptied here.
    gCalls.clear();
    // The scene data names the type as text, so it must be registered before loadReporter loads a
    // scene.
    world->registry().add<Listener>();
  }
  InvisibleReporter* loadReporter(const nlohmann::json& reporterFields) {
    // The caller's fields are copied so that the type can be added. An empty argument gives a null
    // value, which becomes an object on the first assignment.
    nlohmann::json reporter = reporterFields;
    reporter["type"] = "InvisibleReporter";
    loadScene("Relay", {{"objects",
                         {{{"name", "First"}, {"components", {{{"type", "Listener"}}}}},
                          {{"name", "Second"}, {"components", {{{"type", "Listener"}}}}},
                          {{"name", "Plain"}},
                          {{"name", "Sprite"}, {"components", {reporter}}}}}});
    return world->find("Sprite")->getComponent<InvisibleReporter>();
  }
};

TEST_F(InvisibleReporterTest, RelaysToTheFirstTargetThenTheSecond) {
  InvisibleReporter* relay = loadReporter({{"targetReport", "/First"}, {"targetReportSecondary", "/Second"}});
  relay->onBecameVisible();
  relay->onBecameInvisible();
  // The order matters: both targets hear of the first change before either hears of the second.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"First.OnVisible", "Second.OnVisible", "First.OnInvisible",
                                              "Second.OnInvisible"}));
}

TEST_F(InvisibleReporterTest, SwitchedOffRelaysNothingUntilSwitchedOnAgain) {
  InvisibleReporter* relay = loadReporter({{"targetReport", "/First"}});
  relay->Desactivate();
  relay->onBecameInvisible();
  EXPECT_TRUE(gCalls.empty());
  relay->Activate();
  relay->onBecameVisible();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"First.OnVisible"}));
}

TEST_F(InvisibleReporterTest, SkipsMissingTargetsAndLogsTargetsWithoutTheInterface) {
  // The first target exists but has no Listener. The second shows that a target which cannot be
  // called does not keep the other from being told.
  InvisibleReporter* relay = loadReporter({{"targetReport", "/Plain"}, {"targetReportSecondary", "/Second"}});
  relay->onBecameVisible();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"Second.OnVisible"}));
  EXPECT_TRUE(ek::Log::global().contains("imp null"));

  // The call recorded above would otherwise make the last check fail.
  gCalls.clear();
  InvisibleReporter* lone = loadReporter({});
  lone->onBecameInvisible();  // no targets at all: nothing happens, nothing breaks
  EXPECT_TRUE(gCalls.empty());
}

}  // namespace

namespace {

// A dash target out of reach until seen: a relay watching another renderer brings it back.
TEST_F(InvisibleReporterTest, ADashTargetWatchedThroughARelayBecomesReachableWhenSeen) {
  // The target has no renderer in this data, so the news that it is seen has to come through the
  // lantern's relay.
  loadScene("Dash", {{"objects",
                      {{{"name", "Target"}, {"layer", "DashTarget"}, {"components", {{{"type", "DashObject"}, {"desactivateOnInvisible", true}}}}},
                       {{"name", "Lantern"}, {"components", {{{"type", "InvisibleReporter"}, {"targetReport", "/Target"}}}}}}}});
  ek::GameObject* target = world->find("Target");
  const int dashLayer = world->project().layer("DashTarget");
  // The data puts the target on the DashTarget layer, so layer 0 here shows that loading with
  // desactivateOnInvisible has already taken it off.
  EXPECT_EQ(target->layer(), 0) << "out of reach until seen";
  world->find("Lantern")->getComponent<InvisibleReporter>()->onBecameVisible();
  EXPECT_EQ(target->layer(), dashLayer);
}

}  // namespace
