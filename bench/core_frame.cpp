// Per-frame cost of the core: component updates and waiting routines, per object per frame.

#include <benchmark/benchmark.h>

#include "engine/core/world.h"

namespace {

// Its update does next to no work, so the measured time is mostly the engine's cost of reaching
// each component.
class Spinner : public ek::Component {
  EK_COMPONENT(Spinner)
 public:
  float angle = 0;
  void update() override { angle += world().clock().deltaTime(); }
};

class Sleeper : public ek::Component {
  EK_COMPONENT(Sleeper)
 public:
  // At 1/60 s per frame a wait of 3600 s lasts about 216,000 frames, so until then the routines
  // only wait.
  ek::Routine sleep() {
    while (true) co_await ek::Wait(3600.0f);
  }
};

constexpr int kObjects = 10000;
constexpr float kFrame = 1.0f / 60.0f;

void BM_ComponentUpdates(benchmark::State& state) {
  ek::Log::global().setEchoLevel(ek::LogLevel::Error);
  ek::World world;
  for (int i = 0; i < kObjects; ++i) world.createObject("Spinner")->addComponent<Spinner>();
  world.runFrame(kFrame);  // starts
  for (auto _ : state) world.runFrame(kFrame);
  state.SetItemsProcessed(state.iterations() * kObjects);
  // Rate and invert together turn the count into elapsed time per component: 100 µs for a frame of
  // 10,000 is 10 ns each.
  state.counters["ns_per_component"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kObjects, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ComponentUpdates)->Unit(benchmark::kMicrosecond);

void BM_WaitingRoutines(benchmark::State& state) {
  ek::Log::global().setEchoLevel(ek::LogLevel::Error);
  ek::World world;
  auto* owner = world.createObject("Sleepers")->addComponent<Sleeper>();
  // All the routines belong to one component, so object and component counts add little to the
  // result.
  for (int i = 0; i < kObjects; ++i) owner->startRoutine(owner->sleep());
  // An untimed frame keeps first-frame work out of the measurement.
  world.runFrame(kFrame);
  for (auto _ : state) world.runFrame(kFrame);
  state.SetItemsProcessed(state.iterations() * kObjects);
  state.counters["ns_per_routine"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kObjects, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WaitingRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace
