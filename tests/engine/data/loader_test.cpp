// The data loader: every field kind, references by path, templates with overrides, and one
// clear message for each kind of bad data, with nothing loaded.

#include <gtest/gtest.h>

#include <fstream>
#include <limits>

#include "engine/data/data_error.h"
#include "engine/data/fields.h"
#include "support/world_fixture.h"

namespace {

// The gap between 0 and 3 makes an enumerator's value differ from its place in the list. Scene
// data giving 3 must mean Angry, which is at index 1 of the names.
enum class Mood { Calm = 0, Angry = 3 };
EK_ENUM_NAMES(Mood, {"Calm", Mood::Calm}, {"Angry", Mood::Angry})

struct Range {
  float min = 0, max = 0;
  // A plain struct, not a component, can declare fields too. Used as a member it nests, so a bad
  // bound is reported with the longer path Tuned.range.max.
  void declareFields(ek::Fields& f) { f("min", min)("max", max); }
};

// Has a member for each kind of field under test. The initializers double as the expected
// defaults: a key left out of the data must leave them as they are, such as hp at 100.
class Tuned : public ek::Component {
  EK_COMPONENT(Tuned)
  float speed = 8;
  int hp = 100;
  bool flying = false;
  std::string line = "hello";
  ek::Vec2 size{1, 1};
  ek::Vec3 offset;
  ek::Color tint;
  Mood mood = Mood::Calm;
  std::vector<int> steps;
  ek::LayerMask mask;
  Range range;
  ek::Handle<ek::GameObject> target;
  ek::Handle<Tuned> partner;
  // The strings are the keys used in scene data and in error messages. A key that is not declared
  // here, such as "sped", is refused as an unknown field.
  void declareFields(ek::Fields& f) override {
    f("speed", speed)("hp", hp)("flying", flying)("line", line)("size", size)("offset", offset)("tint", tint)("mood", mood)(
        "steps", steps)("mask", mask)("range", range)("target", target)("partner", partner);
  }
};

// A global, because the components are created inside the loader and a bad scene leaves no object
// to ask. It outlives a single test, so the fixture's constructor sets it back to 0.
int gWoken = 0;
class Counted : public ek::Component {
  EK_COMPONENT(Counted)
  void awake() override { ++gWoken; }
};

class LoaderTest : public ektest::WorldFixture {
 protected:
  LoaderTest() {
    world->registry().add<Tuned>();
    world->registry().add<Counted>();
    gWoken = 0;
    // The three references cover three directions. "Eye" is a child of the object holding the
    // field, "/Eye" starts at the root of the instance, and ".." is the parent. The partner path
    // names just an object; the component is found from the type of the handle.
    world->data().addTemplate("Test/Unit", {{"name", "Unit"},
                                            {"tag", "Enemy"},
                                            {"layer", "Enemy"},
                                            {"components", {{{"type", "Tuned"}, {"target", "Eye"}, {"partner", "/Eye"}}}},
                                            {"children", {{{"name", "Eye"}, {"components", {{{"type", "Tuned"}, {"target", ".."}}}}}}}});
  }
  // Registers the scene under the same name on each call, then loads it synchronously so that the
  // error arrives here as an exception. Other exception types are not caught and fail the test.
  std::string loadError(const nlohmann::json& scene) {
    world->data().addScene("Bad", scene);
    try {
      world->loadSceneNow("Bad");
    } catch (const ek::DataError& e) {
      return e.what();
    }
    return "";
  }
};

TEST_F(LoaderTest, EveryFieldKindLoadsAndDefaultsStayForMissingKeys) {
  // A refers to B, which stands later in the list, so references can be resolved only once the
  // objects exist. A leaves out hp and line to check the defaults, while B gives its enum and mask
  // as plain numbers, where A uses names.
  loadScene("S", {{"objects",
                   {{{"name", "A"},
                     {"position", {1, 2}},
                     {"rotation", {0, 180, 0}},
                     {"components",
                      {{{"type", "Tuned"},
                        {"speed", 9.5},
                        {"flying", true},
                        {"size", {2, 3}},
                        {"offset", {1, 2, 3}},
                        {"tint", "#FF000080"},
                        {"mood", "Angry"},
                        {"steps", {1, 2, 3}},
                        {"mask", {"Ground", "Wall"}},
                        {"range", {{"min", -1}, {"max", 4}}},
                        {"target", "/B"},
                        {"partner", "/B:Tuned"}}}}},
                    {{"name", "B"}, {"components", {{{"type", "Tuned"}, {"mood", 3}, {"mask", 5}}}}}}}});
  auto* a = world->find("A")->getComponent<Tuned>();
  auto* b = world->find("B")->getComponent<Tuned>();
  EXPECT_FLOAT_EQ(a->speed, 9.5f);
  EXPECT_EQ(a->hp, 100);
  EXPECT_TRUE(a->flying);
  EXPECT_EQ(a->line, "hello");
  EXPECT_EQ(a->size, (ek::Vec2{2, 3}));
  EXPECT_EQ(a->offset, (ek::Vec3{1, 2, 3}));
  EXPECT_FLOAT_EQ(a->tint.r, 1.0f);
  // The last two hex digits of "#FF000080" are the alpha: 0x80 is 128, and 128 / 255 is about
  // 0.502.
  EXPECT_NEAR(a->tint.a, 128 / 255.0f, 1e-6);
  EXPECT_EQ(a->mood, Mood::Angry);
  EXPECT_EQ(b->mood, Mood::Angry);
  EXPECT_EQ(a->steps, (std::vector<int>{1, 2, 3}));
  const auto& project = world->project();
  // Layer names each set the bit at that layer's index, whereas a number is taken as the bits
  // themselves: 5 sets bits 0 and 2.
  EXPECT_EQ(a->mask.bits, (1u << project.layer("Ground")) | (1u << project.layer("Wall")));
  EXPECT_EQ(b->mask.bits, 5u);
  EXPECT_FLOAT_EQ(a->range.max, 4.0f);
  EXPECT_EQ(a->target.get(), world->find("B"));
  EXPECT_EQ(a->partner.get(), b);
  // A turn of 180 degrees about y is what counts as facing left.
  EXPECT_TRUE(world->find("A")->transform().facesLeft());
}

TEST_F(LoaderTest, TemplateInstancesTakeOverridesAndResolveTheirOwnReferences) {
  loadScene("S", {{"objects",
                   {{{"template", "Test/Unit"},
                     {"name", "Boss"},
                     {"position", {5, 1}},
                     {"fields", {{"Tuned", {{"speed", 20}}}, {"Eye:Tuned", {{"line", "watching"}}}}}},
                    {{"template", "Test/Unit"}}}}});
  ek::GameObject* boss = world->find("Boss");
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(boss->tag, "Enemy");
  EXPECT_EQ(boss->layer(), world->project().layer("Enemy"));
  // The scene gave two numbers, so z stays 0.
  EXPECT_EQ(boss->transform().position(), (ek::Vec3{5, 1, 0}));
  auto* tuned = boss->getComponent<Tuned>();
  EXPECT_FLOAT_EQ(tuned->speed, 20.0f);
  // Both instances have a child called Eye, so the search starts from this boss and not from the
  // world.
  ek::GameObject* eye = &boss->transform().find("Eye")->gameObject();
  EXPECT_EQ(eye->getComponent<Tuned>()->line, "watching");
  EXPECT_EQ(tuned->target.get(), eye);
  EXPECT_EQ(tuned->partner.get(), eye->getComponent<Tuned>());
  EXPECT_EQ(eye->getComponent<Tuned>()->target.get(), boss);

  ek::GameObject* plain = world->find("Unit");
  ASSERT_NE(plain, nullptr);
  EXPECT_FLOAT_EQ(plain->getComponent<Tuned>()->speed, 8.0f) << "overrides touch one instance only";
  // Creating from a missing template at run time returns null, while a scene that names one fails
  // to load with a DataError. Callers of instantiate therefore have to check the result.
  EXPECT_EQ(world->instantiate("Test/Missing"), nullptr);
  EXPECT_NE(world->instantiate("Test/Unit", {3, 3, 0}), nullptr);
}

struct BadCase {
  const char* what;
  nlohmann::json scene;
  const char* expected;  // a fragment of the message
};

TEST_F(LoaderTest, BadDataNamesFileObjectAndFieldAndLoadsNothing) {
  // Put beside the bad entry in the cases that use it. A loader that woke components while still
  // reading would raise gWoken before it met the error.
  const auto counted = nlohmann::json{{"type", "Counted"}};
  // The expected fragments show how a message is built: the object's path, then component and
  // field, as in "A/K: Tuned.hp" for a child K of A. The infinite speed can be tested only with
  // data built in memory, since JSON text has no way to write infinity.
  const std::vector<BadCase> cases = {
      {"unknown component", {{"objects", {{{"name", "A"}, {"components", {counted, {{"type", "Nope"}}}}}}}}, "A: unknown component \"Nope\""},
      {"unknown field", {{"objects", {{{"name", "A"}, {"components", {counted, {{"type", "Tuned"}, {"sped", 1}}}}}}}}, "A: Tuned.sped: unknown field"},
      {"wrong type", {{"objects", {{{"name", "A"}, {"children", {{{"name", "K"}, {"components", {counted, {{"type", "Tuned"}, {"hp", "lots"}}}}}}}}}}}, "A/K: Tuned.hp: expected a whole number"},
      {"bad enum", {{"objects", {{{"name", "A"}, {"components", {counted, {{"type", "Tuned"}, {"mood", "Sad"}}}}}}}}, "Tuned.mood: unknown value \"Sad\""},
      {"unknown layer", {{"objects", {{{"name", "A"}, {"components", {counted, {{"type", "Tuned"}, {"mask", {"Lava"}}}}}}}}}, "Tuned.mask: unknown layer \"Lava\""},
      {"broken reference", {{"objects", {{{"name", "A"}, {"components", {counted, {{"type", "Tuned"}, {"target", "/Ghost"}}}}}}}}, "A: Tuned.target: broken reference \"/Ghost\""},
      {"unknown key", {{"objects", {{{"name", "A"}, {"colour", "red"}}}}}, "A: unknown key \"colour\""},
      {"missing template", {{"objects", {{{"name", "A"}, {"components", {counted}}}, {{"template", "Test/Nothing"}}}}}, "template \"Test/Nothing\" does not exist"},
      {"bad override", {{"objects", {{{"template", "Test/Unit"}, {"fields", {{"Eye:Missing", nlohmann::json::object()}}}}}}}, "no component \"Missing\""},
      // Numbers past any sane size would only overflow the physics (a failed assertion there).
      {"huge size", {{"objects", {{{"name", "A"}, {"components", {counted, {{"type", "Tuned"}, {"size", {1e30, 1}}}}}}}}}, "A: Tuned.size: number out of range"},
      {"huge speed", {{"objects", {{{"name", "A"}, {"components", {counted, {{"type", "Tuned"}, {"speed", -1e30}}}}}}}}, "A: Tuned.speed: number out of range"},
      {"infinite speed", {{"objects", {{{"name", "A"}, {"components", {counted, {{"type", "Tuned"}, {"speed", std::numeric_limits<double>::infinity()}}}}}}}}, "A: Tuned.speed: number out of range"},
      {"huge range bound", {{"objects", {{{"name", "A"}, {"components", {counted, {{"type", "Tuned"}, {"range", {{"max", 2e6}}}}}}}}}}, "A: Tuned.range.max: number out of range"},
      {"huge scale", {{"objects", {{{"name", "A"}, {"scale", 1e30}, {"components", {counted}}}}}}, "A: scale: number out of range"},
      {"huge rotation", {{"objects", {{{"name", "A"}, {"rotation", 1e30}, {"components", {counted}}}}}}, "A: rotation: number out of range"},
  };
  // The cases share one world and gWoken is not reset between them, so anything left behind by one
  // bad scene would also show up in the cases after it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string message = loadError(c.scene);
    // A scene added from code has no file, so the message gives this name where a path would
    // stand.
    EXPECT_NE(message.find("inline scenes/Bad"), std::string::npos) << message;
    EXPECT_NE(message.find(c.expected), std::string::npos) << message;
    EXPECT_EQ(gWoken, 0) << "nothing of a bad scene wakes";
    EXPECT_EQ(world->find("A"), nullptr);
  }
}

TEST_F(LoaderTest, MalformedJsonFileIsReportedWithItsPath) {
  auto dir = saveDir() / "data";
  std::filesystem::create_directories(dir / "scenes");
  // The temporary stream is closed at the end of this statement, so the text is on disk before the
  // load reads it. It breaks off after "name":, which leaves the JSON incomplete.
  std::ofstream(dir / "scenes" / "Broken.json") << "{ \"objects\": [ { \"name\": ";
  ek::WorldOptions options;
  options.dataDir = dir;
  // A second world is needed because the data directory is given in the options at construction;
  // the fixture's own world is already built.
  ek::World other(options);
  try {
    other.loadSceneNow("Broken");
    // FAIL returns from the test at once, so the check after the try block runs only when the
    // DataError was caught.
    FAIL() << "expected a DataError";
  } catch (const ek::DataError& e) {
    EXPECT_NE(std::string(e.what()).find("Broken.json: malformed JSON"), std::string::npos) << e.what();
  }
  EXPECT_TRUE(other.objects().empty());
}

}  // namespace
