// Drawing 2,000 sprites offscreen per frame: the whole draw path (visibility, sorting,
// placeholder shapes and pictures) at the logical resolution, as a headless screenshot
// would draw it. Frames per second are reported as the items-per-second counter.

#include <benchmark/benchmark.h>

#include <SDL_image.h>

#include <filesystem>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/engine_systems.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"

namespace {

constexpr int kSprites = 2000;

/// A 16x16 checker picture for the textured half of the sprites.
std::filesystem::path writePicture() {
  std::filesystem::path file = std::filesystem::temp_directory_path() / "emberkeep-bench-sprite.png";
  ek::ensureSdlMediaLibraries();
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
  auto* p = static_cast<Uint32*>(s->pixels);
  for (int i = 0; i < 256; ++i) p[i] = ((i / 16 + i % 16) % 2) ? 0xFF3060C0u : 0xFFE0E0E0u;
  IMG_SavePNG(s, file.string().c_str());
  SDL_FreeSurface(s);
  return file;
}

void drawSprites(benchmark::State& state, bool rotated) {
  ek::Log::global().setEchoLevel(ek::LogLevel::Error);
  ek::WorldOptions options;
  options.dataDir = std::filesystem::path(EK_SOURCE_DIR) / "data";
  ek::World world(options);
  ek::addEngineSystems(world);
  std::string picture = writePicture().string();

  ek::GameObject* camera = world.createObject("Camera");
  camera->tag = "MainCamera";
  camera->addComponent<ek::Camera>()->orthographicSize = 5;
  for (int i = 0; i < kSprites; ++i) {
    ek::GameObject* o = world.createObject("Sprite");
    float x = -8.5f + 17.0f * static_cast<float>(i % 50) / 49.0f, y = -4.5f + 9.0f * static_cast<float>(i / 50) / 39.0f;
    o->transform().setPosition({x, y});
    if (rotated) o->transform().setLocalEulerAngles({0, 0, static_cast<float>(i % 90)});
    auto* sprite = o->addComponent<ek::SpriteRenderer>();
    sprite->size = {0.6f, 0.6f};
    sprite->sortingOrder = i % 7;
    sprite->shape = static_cast<ek::Shape>(i % 4);
    sprite->color = {1, 1, 1, 0.85f};
    if (i % 2 == 0) sprite->sprite = picture;
  }
  world.runFrame(1.0f / 60.0f);
  auto* render = world.system<ek::RenderSystem>();
  std::filesystem::path shot = std::filesystem::temp_directory_path() / "emberkeep-bench-shot.png";
  render->saveScreenshot(shot);  // once through the whole path: the picture is loaded before timing

  for (auto _ : state) render->drawNow();
  state.SetItemsProcessed(state.iterations());
  state.counters["sprites drawn"] = static_cast<double>(render->lastDrawCount());
}

}  // namespace

BENCHMARK_CAPTURE(drawSprites, upright, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawSprites, rotated, true)->Unit(benchmark::kMillisecond);
