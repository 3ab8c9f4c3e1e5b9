// Backgrounds and parallax: the picture chosen by the floor's number, layers that move with the
// hero's movement by their factors, the moon hung under the camera, and every floor dressed with
// layered backgrounds instead of a flat colour.

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "app/game_app.h"
#include "app/options.h"
#include "game/camera/background.h"
#include "game/camera/camera_background_controller.h"
#include "game/camera/parallax_controller.h"
#include "game/flow/generated_floors.h"
#include "game/player/hero_fixture.h"
#include "support/picture.h"
#include "support/world_fixture.h"

namespace {

using nlohmann::json;

// Checks which backgrounds a floor shows and how they move, first on small scenes built in JSON,
// then on the game's own floors and last on a picture drawn by the whole game. The small scenes
// give exact numbers for ranges, factors and offsets. The later tests confirm that the real floors
// put the same controllers to use.
class BackgroundChoiceTest : public ektest::WorldFixture {};

TEST_F(BackgroundChoiceTest, TheFloorsNumberPicksThePictureOfItsRange) {
  struct Case {
    const char* scene;
    bool lowShown, highShown;
  };
  // Both pictures start switched on; outside every range they stay so.
  for (Case c : {Case{"Floor12", false, true}, Case{"Floor10", true, false}, Case{"Floor30", true, true},
                 Case{"MainScreen", true, true}}) {
    SCOPED_TRACE(c.scene);
    // Low covers floors 1 to 10, and High, added in the scene below, covers 11 to 20. Floor10
    // checks that the upper end belongs to the range, while Floor30 and a scene name without a
    // number match neither.
    json backgrounds = {{"levelMin", 1}, {"levelMax", 10}, {"backgroundGameObject", "Low"}};
    json scene = {
        {"objects",
         {{{"name", "Backgrounds"},
           {"components",
            {{{"type", "BackgroundController"},
              {"backgrounds", {backgrounds, {{"levelMin", 11}, {"levelMax", 20}, {"backgroundGameObject", "High"}}}}}}},
           {"children", {{{"name", "Low"}}, {{"name", "High"}}}}}}}};
    loadScene(c.scene, scene);
    // The children are looked up through their parent's transform, which also finds one that has
    // been switched off.
    ek::Transform& holder = world->find("Backgrounds")->transform();
    EXPECT_EQ(holder.find("Low")->gameObject().activeSelf(), c.lowShown);
    EXPECT_EQ(holder.find("High")->gameObject().activeSelf(), c.highShown);
  }
}

// One set of layer settings. The name becomes part of the test's name, so it may hold only
// letters, digits and underscores.
struct ParallaxCase {
  const char* name;
  float factorX, factorY, coefficient;
};

class ParallaxTest : public herotest::HeroFixture, public ::testing::WithParamInterface<ParallaxCase> {
 protected:
  // The layer starts at (3, 4), away from the origin, so a result that forgot its starting place
  // would not match.
  void SetUp() override {
    const ParallaxCase& c = GetParam();
    json terrain = json::array({herotest::flatGround()});
    terrain.push_back({{"name", "Layer"},
                       {"position", {3, 4}},
                       {"components",
                        {{{"type", "ParallaxController"},
                          {"factor_x", c.factorX},
                          {"factor_y", c.factorY},
                          {"speedCoefficient", c.coefficient}}}}});
    loadFloor(terrain, {2, 1});
    layer = world->find("Layer");
  }
  ek::Vec2 layerAt() const { return layer->transform().position().xy(); }
  ek::GameObject* layer = nullptr;
};

TEST_P(ParallaxTest, ALayerMovesByTheHerosMovementTimesItsFactorAndCoefficient) {
  const ParallaxCase& c = GetParam();
  // From its first frame on it stands at its place plus the hero's whole scaled position.
  ek::Vec2 h = position();
  // With the Far factors and a hero at exactly (2, 1), the layer stands at 3 + 2 * 0.8 = 4.6 and 4
  // + 1 * 0.1 = 4.1.
  EXPECT_NEAR(layerAt().x, 3 + h.x * c.factorX * c.coefficient, 1e-4);
  EXPECT_NEAR(layerAt().y, 4 + h.y * c.factorY * c.coefficient, 1e-4);

  ek::Vec2 before = layerAt();
  hero->UpdatePosition(h.x + 5, h.y + 2);
  step();
  // The movement is measured, not taken as (5, 2), because physics may shift the hero during the
  // step. For a full (5, 2), the Halved layer would move 5 * 0.5 * 0.5 = 1.25 across and 0.5 up.
  ek::Vec2 moved = position() - h;
  EXPECT_NEAR(layerAt().x - before.x, moved.x * c.factorX * c.coefficient, 1e-3);
  EXPECT_NEAR(layerAt().y - before.y, moved.y * c.factorY * c.coefficient, 1e-3);
  EXPECT_FLOAT_EQ(layer->transform().position().z, 0) << "no depth offset: the depth stays";
}

// Halved has a coefficient other than 1, so it fails if the coefficient is ignored. Still has zero
// factors and must stay in place however far the hero goes.
INSTANTIATE_TEST_SUITE_P(Factors, ParallaxTest,
                         ::testing::Values(ParallaxCase{"Far", 0.8f, 0.1f, 1}, ParallaxCase{"Halved", 0.5f, 0.5f, 0.5f},
                                           ParallaxCase{"Still", 0, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

class CameraBackgroundTest : public ektest::WorldFixture {};

TEST_F(CameraBackgroundTest, AfterASecondTheObjectHangsUnderTheMainCamera) {
  loadScene("Sky", {{"objects",
                     {{{"name", "Main Camera"},
                       {"tag", "MainCamera"},
                       {"position", {4, 2, -120}},
                       {"components", {{{"type", "Camera"}}}}},
                      {{"name", "Moon"},
                       {"position", {1, 1}},
                       {"components", {{{"type", "CameraBackgroundController"}, {"offsetZ", 20}}}}}}}});
  ek::GameObject* moon = world->find("Moon");
  // The two steps end at 0.9 and 1.1 seconds, one on each side of the one-second wait.
  stepSeconds(0.9);
  EXPECT_EQ(moon->transform().parent(), nullptr);
  stepSeconds(0.2);
  ASSERT_NE(moon->transform().parent(), nullptr);
  EXPECT_EQ(&moon->transform().parent()->gameObject(), world->find("Main Camera"));
  // The moon's own place at (1, 1) is dropped: it sits at the camera's centre, 20 along z. With
  // the camera at z = -120, that puts it at -100 in the world.
  EXPECT_EQ(moon->transform().localPosition(), (ek::Vec3{0, 0, 20}));
}

class FloorBackgroundsTest : public ektest::WorldFixture {
 protected:
  // The generated floors must be registered before a test loads one by name.
  FloorBackgroundsTest() { RegisterGeneratedFloors(world->data()); }
};

TEST_F(FloorBackgroundsTest, EveryFloorShowsTheLayersOfItsRangeOverTheKeptSky) {
  struct Case {
    const char* floor;
    const char* theme;
  };
  // The floors sit on both sides of each change of theme: 2 and 3, 5 and 6, 120 and 121.
  for (Case c : {Case{"Floor1", "CastleHall"}, Case{"Floor2", "CastleHall"}, Case{"Floor3", "Crypt"},
                 Case{"Floor4", "Crypt"}, Case{"Floor5", "Crypt"}, Case{"Floor6", "Ramparts"},
                 Case{"Floor120", "Ramparts"}, Case{"Floor121", "Forge"}, Case{"Floor243", "Forge"}}) {
    SCOPED_TRACE(c.floor);
    world->loadSceneNow(c.floor);
    ek::Transform* themes = &world->find("Backgrounds")->transform();
    int shown = 0;
    for (ek::Transform* theme : themes->children()) {
      // The true argument includes switched-off objects. Without it, a hidden theme would look as
      // if it had no layers and be skipped like the moon, and its hidden state would go unchecked.
      if (!theme->gameObject().getComponentInChildren<ParallaxController>(true)) continue;  // the moon
      bool mine = theme->gameObject().name == c.theme;
      EXPECT_EQ(theme->gameObject().activeSelf(), mine) << theme->gameObject().name;
      shown += mine ? 1 : 0;
    }
    // Catches a theme that is missing or renamed, which the comparison inside the loop would not
    // notice.
    EXPECT_EQ(shown, 1);
    EXPECT_GE(world->findObjectsOfType<ParallaxController>().size(), 3u) << "layers at three depths";
    EXPECT_NE(Background::instance(), nullptr);
  }
  // Counted after nine floor loads in one world, so a sky added by each floor would show up here
  // as a larger number.
  EXPECT_EQ(world->findObjectsOfType<Background>().size(), 1u) << "one sky, kept from floor to floor";
}

// The world behind the hero as the executable draws it: many colours, not one flat backdrop.
TEST(FloorBackgroundsRunTest, Floor1ShowsLayeredBackgroundsBehindTheHero) {
  ek::Log::global().setEchoLevel(ek::LogLevel::Error);
  // The process id keeps test runs at the same time from sharing a folder.
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("emberkeep-bg-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::filesystem::path file = dir / "floor1.png";
  // The save folder also lies in the temporary folder, so the run neither reads nor changes a
  // player's saves.
  AppOptions options =
      parseOptions({"--headless", "--frames", "90", "--scene", "Floor1", "--screenshot", file.string(), "--data",
                    (ektest::sourceDir() / "data").string(), "--save-dir", (dir / "save").string()});
  ASSERT_EQ(runGame(options), 0);
  ektest::Picture shot(file);
  ASSERT_TRUE(shot.ok());
  // Above the ground and below the HUD.
  std::set<std::tuple<int, int, int>> colours;
  // Every fourth pixel in both directions is enough to tell layers from a flat colour. The set
  // keeps each colour once, so its size is the number of different colours seen.
  for (int y = 70; y < 260; y += 4)
    for (int x = 0; x < shot.width(); x += 4) colours.insert({shot.at(x, y).r, shot.at(x, y).g, shot.at(x, y).b});
  EXPECT_GE(colours.size(), 5u);
  std::filesystem::remove_all(dir);
}

}  // namespace
