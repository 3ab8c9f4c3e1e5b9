// The hero's per-frame cost on the test floor: its update alone (ten sensor queries and the
// handlers), and a whole frame of the floor with physics, routines and animation.

#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/core/world.h"
#include "engine/engine_systems.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "game/player/input/random_controls_script.h"
#include "game/player/player_controller.h"
#include "game/register_components.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr std::uint64_t kScriptFrames = 1'000'000;

std::unique_ptr<ek::World> testFloor() {
  ek::Log::global().setEchoLevel(ek::LogLevel::Error);
  ek::WorldOptions options;
  options.dataDir = EK_SOURCE_DIR "/data";
  auto world = std::make_unique<ek::World>(options);
  registerGameComponents(world->registry());
  ek::addEngineSystems(*world);
  auto script = std::make_unique<ek::ScriptedInput>();
  addRandomControls(*script, 1, kScriptFrames, 7);
  world->system<ek::Input>()->addSource(std::move(script));
  world->loadSceneNow("TestFloor");
  for (int i = 0; i < 60; ++i) world->runFrame(kFrame);  // in game, standing
  return world;
}

void BM_HeroUpdate(benchmark::State& state) {
  auto world = testFloor();
  PlayerController* hero = PlayerController::instance();
  // Each iteration runs a whole frame and times only the hero's own update inside it (a
  // second update in the same frame, so the world moves on as in play).
  for (auto _ : state) {
    world->runFrame(kFrame);
    auto start = std::chrono::steady_clock::now();
    hero->update();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}
BENCHMARK(BM_HeroUpdate)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_TestFloorFrame(benchmark::State& state) {
  auto world = testFloor();
  for (auto _ : state) world->runFrame(kFrame);
}
BENCHMARK(BM_TestFloorFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
