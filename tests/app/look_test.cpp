// The game's own art as players meet it: every look under data/art reads, every animation
// state of the hero's template has frames, and a headless frame of Floor1 draws the hero in
// its colours rather than as one flat box.

#include <gtest/gtest.h>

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
