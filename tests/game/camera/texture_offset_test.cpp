// Scrolling textures: a picture whose texture offset grows with the game time shows its halves
// swapped half a picture later, and the scroller can move its sprite to another layer.

#include "game/camera/texture_offset.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "support/picture.h"
#include "support/world_fixture.h"

namespace {

using ektest::Rgb;

class TextureOffsetTest : public ektest::WorldFixture {
 protected:
  /// A picture two pixels wide: green on the left, blue on the right.
  std::filesystem::path writeStripes() {
    std::filesystem::create_directories(saveDir());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_RGBA32);
    const Uint8 pixels[8] = {0, 255, 0, 255, 0, 0, 255, 255};
    std::copy(pixels, pixels + 8, static_cast<Uint8*>(s->pixels));
    std::filesystem::path file = saveDir() / "stripes.png";
    ek::ensureSdlMediaLibraries();
    IMG_SavePNG(s, file.string().c_str());
    SDL_FreeSurface(s);
    return file;
  }
  void load(bool onY) {
    // 36 pixels per unit, the origin at (320, 180): the sprite spans x 248 to 392.
    nlohmann::json sprite = {{"type", "SpriteRenderer"}, {"sprite", writeStripes().string()}, {"size", {4, 2}}};
    nlohmann::json scroll = {
        {"type", "TextureOffset"}, {"scrollSpeed", 0.25}, {"onY", onY}, {"sortingLayer", "Foreground"}};
    loadScene(
        "Scroll",
        {{"objects",
          {{{"name", "Camera"}, {"tag", "MainCamera"}, {"components", {{{"type", "Camera"}, {"orthographicSize", 5}}}}},
           {{"name", "Banner"}, {"components", {sprite, scroll}}}}}});
    banner = world->find("Banner")->getComponent<ek::SpriteRenderer>();
  }
  ektest::Picture shoot() {
    std::filesystem::path file = saveDir() / "shot.png";
    EXPECT_TRUE(world->system<ek::RenderSystem>()->saveScreenshot(file));
    return ektest::Picture(file);
  }
  ek::SpriteRenderer* banner = nullptr;
};

TEST_F(TextureOffsetTest, HalfAPictureLaterTheHalvesHaveSwappedPlaces) {
  load(false);
  step();
  EXPECT_EQ(banner->sortingLayer, "Foreground");
  const Rgb green{0, 255, 0}, blue{0, 0, 255};
  ektest::Picture before = shoot();
  EXPECT_EQ(before.at(284, 180), green);
  EXPECT_EQ(before.at(356, 180), blue);

  stepSeconds(2 - world->clock().time());  // 2 s at 0.25 a second: half a picture
  EXPECT_NEAR(banner->textureOffset.x, 0.5, 0.01);
  ektest::Picture after = shoot();
  EXPECT_EQ(after.at(284, 180), blue);
  EXPECT_EQ(after.at(356, 180), green);
  EXPECT_EQ(after.at(240, 180), before.at(240, 180)) << "the sprite keeps its place";
}

TEST_F(TextureOffsetTest, OnYScrollsUpInstead) {
  load(true);
  stepSeconds(1);
  EXPECT_FLOAT_EQ(banner->textureOffset.x, 0);
  EXPECT_NEAR(banner->textureOffset.y, 0.25, 0.01);
}

}  // namespace
