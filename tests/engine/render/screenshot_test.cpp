// The offscreen drawing path: a headless screenshot shows each sprite's colour where the
// camera puts it and the background elsewhere; sorting, tint, sheets and mirroring.

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/render_system.h"
#include "support/picture.h"
#include "support/world_fixture.h"

namespace {

using ektest::Picture;
using ektest::Rgb;

/// A 2x1 sprite sheet: a green cell, then a blue one; written as a PNG.
std::filesystem::path writeSheet(const std::filesystem::path& dir) {
  // Made first because IMG_SavePNG does not create missing folders.
  std::filesystem::create_directories(dir);
  // RGBA32 means the bytes r, g, b, a in memory on any byte order, so the array below can be
  // copied straight in. With a single row of 2 pixels, 8 bytes in all, row padding does not
  // matter.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_RGBA32);
  auto* p = static_cast<Uint8*>(s->pixels);
  const Uint8 pixels[8] = {0, 255, 0, 255, 0, 0, 255, 255};
  std::copy(pixels, pixels + 8, p);
  std::filesystem::path file = dir / "sheet.png";
  ek::ensureSdlMediaLibraries();
  IMG_SavePNG(s, file.string().c_str());
  SDL_FreeSurface(s);
  return file;
}

class ScreenshotTest : public ektest::WorldFixture {
 protected:
  // 640x360 pixels show 10 world units of height: 36 pixels per unit, (0, 0) at (320, 180).
  static nlohmann::json camera() {
    // orthographicSize is half the visible height: 5 gives 10 units over 360 pixels. The tag marks
    // this as the main camera, and the blue of 0.5 is what kBackground expects to read back.
    return {{"name", "Camera"},
            {"tag", "MainCamera"},
            {"components", {{{"type", "Camera"}, {"orthographicSize", 5}, {"backgroundColor", {0, 0, 0.5}}}}}};
  }
  // Takes the fields by value, so adding the type changes only this copy. The object gets one
  // component, and its position is the centre of the drawn square.
  static nlohmann::json sprite(const std::string& name, ek::Vec2 at, nlohmann::json fields) {
    fields["type"] = "SpriteRenderer";
    return {{"name", name}, {"position", {at.x, at.y}}, {"components", {fields}}};
  }
  // The folder has to exist before the save, since saveScreenshot does not create it. A failed
  // save is recorded but does not stop the test here; a caller that needs a readable picture
  // checks ok() itself. Each call overwrites the same shot.png.
  Picture shoot() {
    std::filesystem::path file = saveDir() / "shot.png";
    std::filesystem::create_directories(saveDir());
    EXPECT_TRUE(world->system<ek::RenderSystem>()->saveScreenshot(file));
    return Picture(file);
  }
  // The camera's 0.5 blue is 127.5 of 255, which comes out as 128.
  static constexpr Rgb kBackground{0, 0, 128};
};

// World y points up and pixel y points down, so (2, 1) lands at 320 + 2 * 36 = 392 and 180 - 1 *
// 36 = 144.
TEST_F(ScreenshotTest, SpriteColourAtItsScreenPositionAndBackgroundElsewhere) {
  loadScene("Shot", {{"objects", {camera(), sprite("Red", {2, 1}, {{"placeholderColor", {1, 0, 0}}, {"size", {2, 2}}})}}});
  step();
  Picture shot = shoot();
  ASSERT_TRUE(shot.ok());
  EXPECT_EQ(shot.width(), 640);
  EXPECT_EQ(shot.height(), 360);
  // Centre (2, 1) is at (392, 144); the 2-unit square spans 72 pixels.
  EXPECT_EQ(shot.at(392, 144), (Rgb{255, 0, 0}));
  // Half the square's side is 36 pixels, so an offset of 30 is still inside and 40 is outside.
  // Sampling some pixels away from the edge keeps rounding there from deciding the result.
  EXPECT_EQ(shot.at(392 - 30, 144 + 30), (Rgb{255, 0, 0}));
  EXPECT_EQ(shot.at(392 + 40, 144), kBackground);
  EXPECT_EQ(shot.at(100, 300), kBackground);
  // The middle of the view is background too: the square starts at x = 356.
  EXPECT_EQ(shot.at(320, 180), kBackground);
}

// Front is listed before Back, and Behind after both, so drawing in scene order would cover the
// green square. Only the sorting order and the layer can give the expected stack.
TEST_F(ScreenshotTest, HigherSortingOrderDrawsInFrontAndTintMultiplies) {
  loadScene("Shot", {{"objects",
                      {camera(),
                       sprite("Front", {0, 0}, {{"placeholderColor", {0, 1, 0}}, {"sortingOrder", 5}}),
                       sprite("Back", {0, 0}, {{"placeholderColor", {1, 0, 0}}, {"size", {3, 3}}}),
                       sprite("Behind", {0, 0}, {{"placeholderColor", {1, 1, 1}}, {"sortingLayer", "Background"}, {"size", {5, 5}}}),
                       sprite("Tinted", {-4, 0}, {{"placeholderColor", {1, 1, 1}}, {"color", {1, 0.5, 0}}}),
                       sprite("Hidden", {4, 0}, {{"placeholderColor", {1, 1, 1}}, {"color", {1, 1, 1, 0}}})}}});
  step();
  Picture shot = shoot();
  EXPECT_EQ(shot.at(320, 180), (Rgb{0, 255, 0}));
  // Back is 3 units wide and reaches 54 pixels from the centre, so 36 pixels out it shows beside
  // Front.
  EXPECT_EQ(shot.at(320 + 36, 180), (Rgb{255, 0, 0}));
  // At 72 pixels Back has ended, while Behind, 5 units wide, reaches 90.
  EXPECT_EQ(shot.at(320 + 72, 180), (Rgb{255, 255, 255}));
  // The tint multiplies the white placeholder: (1, 0.5, 0) gives 255, 127.5 rounded to 128, and 0.
  EXPECT_EQ(shot.at(320 - 144, 180), (Rgb{255, 128, 0}));
  // Alpha 0 leaves the background untouched, although the sprite's own colour is white.
  EXPECT_EQ(shot.at(320 + 144, 180), kBackground);
}

TEST_F(ScreenshotTest, SheetCellsAndMirroringPickThePicturePart) {
  std::filesystem::path sheet = writeSheet(saveDir() / "art");
  nlohmann::json wide = {{"sprite", sheet.string()}, {"size", {2, 1}}};
  // The "#1" suffix picks a cell of the sheet, counted from 0, so with cells of 1x1 this is the
  // blue one.
  nlohmann::json cell = {{"sprite", sheet.string() + "#1"}, {"cellSize", {1, 1}}};
  loadScene("Shot", {{"objects",
                      {camera(), sprite("Whole", {-4, 0}, wide), sprite("Cell", {0, 0}, cell),
                       {{"name", "Mirrored"}, {"position", {4, 0}}, {"rotation", {0, 180, 0}},
                        {"components", {{{"type", "SpriteRenderer"}, {"sprite", sheet.string()}, {"size", {2, 1}}}}}}}}});
  step();
  Picture shot = shoot();
  Rgb green{0, 255, 0}, blue{0, 0, 255};
  // Whole is centred at 320 - 144 = 176 and is 72 pixels wide, so each sheet cell covers 36 pixels
  // and 18 to either side of the centre is the middle of a cell.
  EXPECT_EQ(shot.at(320 - 144 - 18, 180), green);
  EXPECT_EQ(shot.at(320 - 144 + 18, 180), blue);
  EXPECT_EQ(shot.at(320, 180), blue);
  // Half a turn about the y axis swaps left and right, so the blue cell now comes first.
  EXPECT_EQ(shot.at(320 + 144 - 18, 180), blue) << "facing left shows the picture mirrored";
  EXPECT_EQ(shot.at(320 + 144 + 18, 180), green);
}

TEST_F(ScreenshotTest, TileMapsDrawEachSymbolInItsPaletteColour) {
  // Bottom left corner at (-2, -1): two rows of 1-unit tiles, the top row first.
  loadScene("Shot", {{"objects",
                      {camera(),
                       {{"name", "Terrain"},
                        {"position", {-2, -1}},
                        {"components",
                         {{{"type", "TileMap"},
                           {"rows", {"#..=", "####"}},
                           {"palette", {{{"symbol", "#"}, {"color", {1, 0, 0}}}, {{"symbol", "="}, {"color", {0, 1, 0}}}}}}}}}}}});
  step();
  Picture shot = shoot();
  // Gives the middle of a tile, with rows counted from the bottom although the text lists the top
  // row first. Tile (0, 0) is at x = 320 - 72 + 18 = 266 and y = 180 + 36 - 18 = 198; one row up
  // is y = 162.
  auto tile = [&](int column, int rowFromBottom) { return shot.at(320 + (-2 + column) * 36 + 18, 180 - (-1 + rowFromBottom) * 36 - 18); };
  EXPECT_EQ(tile(0, 0), (Rgb{255, 0, 0}));
  EXPECT_EQ(tile(3, 0), (Rgb{255, 0, 0}));
  EXPECT_EQ(tile(0, 1), (Rgb{255, 0, 0}));
  // The palette has no entry for ".", so that tile leaves the background visible.
  EXPECT_EQ(tile(1, 1), kBackground);
  EXPECT_EQ(tile(3, 1), (Rgb{0, 255, 0}));
  // One column past the right end of the map, where nothing is drawn.
  EXPECT_EQ(tile(4, 0), kBackground);
}

TEST_F(ScreenshotTest, AMissingPictureDrawsThePlaceholderAndWarnsOnce) {
  loadScene("Shot", {{"objects", {camera(), sprite("Lost", {0, 0}, {{"sprite", "Sprites/none.png"}, {"placeholderColor", {1, 1, 0}}})}}});
  step();
  Picture shot = shoot();
  EXPECT_EQ(shot.at(320, 180), (Rgb{255, 255, 0}));
  // The warning contains the path as the scene wrote it, so the missing picture can be found from
  // the log.
  EXPECT_TRUE(ek::Log::global().contains("Sprites/none.png", ek::LogLevel::Warning));
}

TEST_F(ScreenshotTest, AnUnwritableFileFailsWithAMessage) {
  loadScene("Shot", {{"objects", {camera()}}});
  step();
  // None of these parent folders exist. The failure comes back as false together with an error in
  // the log, not as an exception.
  EXPECT_FALSE(world->system<ek::RenderSystem>()->saveScreenshot(saveDir() / "no" / "such" / "dir" / "x.png"));
  EXPECT_TRUE(ek::Log::global().contains("cannot be written", ek::LogLevel::Error));
}

}  // namespace
