// The game's own art as players meet it: every look under data/art reads, every animation
// state of the hero's and every enemy's template has frames, enemies stand on the ground
// rather than float or sink, and a headless frame of Floor1 draws the hero in its colours
// rather than as one flat box.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "app/game_app.h"
#include "app/options.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/render/pixel_look.h"
#include "support/picture.h"
#include "support/world_fixture.h"

namespace {

namespace fs = std::filesystem;

TEST(GameLooksTest, EveryLookUnderTheDataFolderReads) {
  fs::path data = ektest::sourceDir() / "data";
  int looks = 0;
  for (const auto& entry : fs::recursive_directory_iterator(data / "art")) {
    if (!ek::isLookPath(entry.path().string())) continue;
    std::string path = fs::relative(entry.path(), data).generic_string();
    SCOPED_TRACE(path);
    EXPECT_NO_THROW(ek::loadPixelLook(data, path));
    ++looks;
  }
  EXPECT_GE(looks, 10);
}

// The hero's body holds no sword of its own: the one in its hand is drawn over it from the
// in-hand look, in the equipped weapon's colours. Where the sword's frame paints, the body's
// frame of the same name is mostly empty (a sword painted into the body as well would cover
// every pixel); they meet only where the blade crosses an arm or the torso. (The shield is
// held over the body on purpose; the body never had one.)
TEST(GameLooksTest, TheHeroBodyPaintsNoSwordUnderTheHand) {
  fs::path data = ektest::sourceDir() / "data";
  const ek::PixelLook& body = ek::loadPixelLook(data, "art/characters/Hero.look");
  constexpr std::uint32_t kOutline = 0xff1c0c14u;  // #140c1c round every shape
  {
    const char* path = "art/weapons/Sword.look";
    const ek::PixelLook& hand = ek::loadPixelLook(data, path);
    int painted = 0, underBody = 0;
    for (std::size_t i = 0; i < hand.frames.size(); ++i) {
      if (hand.frameNames[i].find('/') != std::string::npos) continue;  // the colour variants
      int own = body.frameIndex(hand.frameNames[i]);
      ASSERT_GE(own, 0) << hand.frameNames[i];
      for (std::size_t p = 0; p < hand.frames[i].size(); ++p) {
        std::uint32_t pixel = hand.frames[i][p];
        if ((pixel >> 24) == 0 || pixel == kOutline) continue;
        ++painted;
        std::uint32_t under = body.frames[static_cast<std::size_t>(own)][p];
        if ((under >> 24) != 0 && under != kOutline) ++underBody;
      }
    }
    ASSERT_GT(painted, 100) << path;
    EXPECT_LT(underBody * 2, painted) << path << ": " << underBody << " of " << painted
                                      << " pixels of the hand also painted by the body";
  }
}

const nlohmann::json* findComponent(const nlohmann::json& object, std::string_view type) {
  if (!object.contains("components")) return nullptr;
  for (const auto& c : object.at("components"))
    if (c.value("type", "") == type) return &c;
  return nullptr;
}

/// The lowest opaque row of a frame plus one: where the drawn shape ends, outline included.
int shapeBottom(const ek::PixelLook& look, int frame) {
  for (int y = look.height - 1; y >= 0; --y)
    for (int x = 0; x < look.width; ++x)
      if (look.frames[static_cast<std::size_t>(frame)][static_cast<std::size_t>(y * look.width + x)] >> 24) return y + 1;
  return 0;
}

struct EnemyArt {
  std::string name;
  nlohmann::json root;
  const nlohmann::json* animator = nullptr;
  const nlohmann::json* remains = nullptr;  // the child shown where it died, if any
};

std::vector<EnemyArt> enemyTemplates() {
  std::vector<EnemyArt> out;
  for (const auto& entry : fs::directory_iterator(ektest::sourceDir() / "data/templates/Enemies")) {
    if (entry.path().extension() != ".json") continue;
    out.push_back({entry.path().stem().string(), nlohmann::json::parse(std::ifstream(entry.path()))});
  }
  for (auto& enemy : out) {
    if (!enemy.root.contains("children")) continue;
    for (const auto& child : enemy.root.at("children")) {
      std::string name = child.value("name", "");
      if (name == "Sprite") enemy.animator = findComponent(child, "Animator");
      if (name.ends_with("Remains")) enemy.remains = &child;
    }
  }
  return out;
}

TEST(EnemyLooksTest, EveryEnemyHasALookWithFramesForEveryStateItPlays) {
  fs::path data = ektest::sourceDir() / "data";
  auto enemies = enemyTemplates();
  ASSERT_GE(enemies.size(), 13u);
  for (const auto& enemy : enemies) {
    SCOPED_TRACE(enemy.name);
    ASSERT_NE(enemy.animator, nullptr);
    std::string path = enemy.animator->value("look", "");
    ASSERT_FALSE(path.empty()) << "the animator names no look";
    const ek::PixelLook& look = ek::loadPixelLook(data, path);
    for (const auto& state : enemy.animator->at("states")) {
      std::string name = state.at("name");
      EXPECT_TRUE(state.contains("frames") || look.clips.count(name)) << "no frames for " << name;
    }
  }
}

TEST(EnemyLooksTest, WalkersStandOnTheGroundAndLeaveRemainsDrawnFromTheirLook) {
  fs::path data = ektest::sourceDir() / "data";
  constexpr float kPixelsPerUnit = 10;  // the display's art grid (project.json keeps the default)
  for (const auto& enemy : enemyTemplates()) {
    SCOPED_TRACE(enemy.name);
    const nlohmann::json* body = findComponent(enemy.root, "RigidBody2D");
    const nlohmann::json* collider = findComponent(enemy.root, "BoxCollider2D");
    if (!body || !collider || !enemy.animator) continue;  // flyers hover wherever they are
    const ek::PixelLook& look = ek::loadPixelLook(data, enemy.animator->value("look", ""));
    float footLine = -collider->at("size")[1].get<float>() / 2;  // the body's bottom, from its centre
    // The look's frame is centred on the body; its feet (the outline row just below the shape)
    // should be within an art pixel of the body's bottom.
    int idle = look.clips.at("Idle").front();
    float feet = (look.height / 2.0f - static_cast<float>(shapeBottom(look, idle) - 1)) / kPixelsPerUnit;
    EXPECT_NEAR(feet, footLine, 1.01f / kPixelsPerUnit) << "floats or sinks";
    if (!enemy.remains) continue;
    const nlohmann::json* sprite = findComponent(*enemy.remains, "SpriteRenderer");
    ASSERT_NE(sprite, nullptr);
    std::string ref = sprite->value("sprite", "");
    ASSERT_TRUE(ref.ends_with(".look#dead")) << ref;
    int dead = look.frameIndex("dead");
    ASSERT_GE(dead, 0);
    float y = enemy.remains->value("position", nlohmann::json::array({0, 0}))[1];
    float height = sprite->at("size")[1], pivot = sprite->at("pivot")[1];
    float deadFeet = y - pivot * height + static_cast<float>(look.height - shapeBottom(look, dead) + 1) / kPixelsPerUnit;
    EXPECT_NEAR(deadFeet, footLine, 1.01f / kPixelsPerUnit) << "the remains float or sink";
  }
}

void collectLookReferences(const nlohmann::json& j, std::set<std::string>& out) {
  if (j.is_string()) {
    const auto& s = j.get_ref<const std::string&>();
    if (s.starts_with("art/") && (ek::isLookPath(s) || s.find(".look#") != std::string::npos)) out.insert(s);
  } else if (j.is_structured()) {
    for (const auto& item : j) collectLookReferences(item, out);
  }
}

TEST(GameLooksTest, EveryLookTheDataNamesExistsAndHasTheFrameNamed) {
  fs::path data = ektest::sourceDir() / "data";
  std::set<std::string> refs;
  for (const char* folder : {"templates", "scenes"})
    for (const auto& entry : fs::recursive_directory_iterator(data / folder))
      if (entry.path().extension() == ".json") collectLookReferences(nlohmann::json::parse(std::ifstream(entry.path())), refs);
  ASSERT_GE(refs.size(), 30u);
  for (const auto& ref : refs) {
    SCOPED_TRACE(ref);
    auto hash = ref.find('#');
    const ek::PixelLook* look = nullptr;
    ASSERT_NO_THROW(look = &ek::loadPixelLook(data, ref.substr(0, hash)));
    if (hash == std::string::npos) continue;
    std::string cell = ref.substr(hash + 1);
    bool number = !cell.empty() && std::all_of(cell.begin(), cell.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (number) EXPECT_LT(std::stoul(cell), look->frames.size());
    else EXPECT_GE(look->frameIndex(cell), 0) << "no frame or clip of that name";
  }
}

void collectAnimators(const nlohmann::json& j, std::vector<const nlohmann::json*>& out) {
  if (j.is_object() && j.value("type", "") == "Animator" && j.contains("look")) out.push_back(&j);
  if (j.is_structured())
    for (const auto& item : j) collectAnimators(item, out);
}

TEST(GameLooksTest, EveryAnimatorDrawnFromALookHasAClipForEachOfItsStates) {
  fs::path data = ektest::sourceDir() / "data";
  int animators = 0;
  for (const char* folder : {"templates", "scenes"})
    for (const auto& entry : fs::recursive_directory_iterator(data / folder)) {
      if (entry.path().extension() != ".json") continue;
      nlohmann::json file = nlohmann::json::parse(std::ifstream(entry.path()));
      std::vector<const nlohmann::json*> found;
      collectAnimators(file, found);
      for (const nlohmann::json* animator : found) {
        SCOPED_TRACE(entry.path().filename().string() + " " + animator->at("look").get<std::string>());
        const ek::PixelLook& look = ek::loadPixelLook(data, animator->at("look"));
        for (const auto& state : animator->value("states", nlohmann::json::array()))
          EXPECT_TRUE(state.contains("frames") || look.clips.count(state.at("name").get<std::string>()))
              << "no clip " << state.at("name");
        ++animators;
      }
    }
  EXPECT_GE(animators, 40);
}

class HeroLookTest : public ektest::WorldFixture {};

TEST_F(HeroLookTest, EveryStateOfTheHeroTemplateHasFrames) {
  loadScene("Empty", {{"objects", nlohmann::json::array()}});
  ek::GameObject* hero = world->instantiateOrThrow("Hero/Hero");
  ek::Transform* spriteTransform = hero->transform().find("Sprite");
  ASSERT_NE(spriteTransform, nullptr);
  ek::GameObject* sprite = &spriteTransform->gameObject();
  ASSERT_NE(sprite, nullptr);
  auto* animator = sprite->getComponent<ek::Animator>();
  ASSERT_NE(animator, nullptr);
  ASSERT_FALSE(animator->states.empty());
  for (const auto& state : animator->states) EXPECT_FALSE(state.frames.empty()) << "no frames for " << state.name;
}

TEST(HeroLookOnFloorTest, AFloor1FrameDrawsTheHeroInManyColours) {
  ek::Log::global().setEchoLevel(ek::LogLevel::Error);
  fs::path dir = fs::temp_directory_path() / ("emberkeep-look-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  AppOptions options = parseOptions({"--headless", "--frames", "30", "--scene", "Floor1", "--screenshot",
                                     (dir / "shot.png").string(), "--report", (dir / "report.json").string(),
                                     "--data", (ektest::sourceDir() / "data").string(), "--save-dir", (dir / "save").string()});
  ASSERT_EQ(runGame(options), 0);
  nlohmann::json report = nlohmann::json::parse(std::ifstream(dir / "report.json"));
  ek::Vec2 hero, camera;
  for (const auto& o : report["objects"]) {
    if (o["name"] == "Hero") hero = {o["position"][0], o["position"][1]};
    if (o["name"] == "Main Camera") camera = {o["position"][0], o["position"][1]};
  }
  // Floor1's camera shows 12 world units of height on 360 pixels.
  constexpr float kPixelsPerUnit = 30;
  int cx = static_cast<int>((hero.x - camera.x) * kPixelsPerUnit + 320), cy = static_cast<int>(180 - (hero.y - camera.y) * kPixelsPerUnit);
  ektest::Picture shot(dir / "shot.png");
  ASSERT_TRUE(shot.ok());
  std::set<std::tuple<int, int, int>> colours;
  for (int y = cy - 27; y <= cy + 27; ++y)
    for (int x = cx - 15; x <= cx + 15; ++x)
      if (x >= 0 && y >= 0 && x < shot.width() && y < shot.height()) colours.insert({shot.at(x, y).r, shot.at(x, y).g, shot.at(x, y).b});
  EXPECT_GE(colours.size(), 6u) << "around screen pixel " << cx << "," << cy;
  EXPECT_TRUE(colours.count({0x3f, 0x7f, 0xd6})) << "the hero's blue tunic is not on screen";
  fs::remove_all(dir);
}

}  // namespace
