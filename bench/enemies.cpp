// 300 awake roster enemies on a long floor with a hero that runs, jumps and keeps turning up
// somewhere else: patrols, chases and attacks all run. The same floor without enemies gives
// the baseline; (with - without) / 300 is the cost of one enemy per frame.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/world.h"
#include "engine/engine_systems.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "game/ai/core/enemy_behaviour.h"
#include "game/ai/core/enemy_state.h"
#include "game/flow/game_manager.h"
#include "game/player/input/random_controls_script.h"
#include "game/player/player_controller.h"
#include "game/register_components.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr std::uint64_t kScriptFrames = 1'000'000;
constexpr float kSpacing = 3;             // units between enemies
constexpr int kFramesBetweenJumps = 120;  // the hero reappears elsewhere every 2 s
// The hero's random sword must not thin the crowd: every frame measures all of them.
constexpr int kEnemyHealth = 1'000'000;
const char* const kKinds[] = {"Skeleton", "SkeletonAxe", "GhostWarrior", "KatanaSoldier", "Orc",
                              "Knight",   "HellToad",    "GhostWolf",    "DemonShadow",   "HatMan",
                              "BigCultist", "GoldKnight", "SkeletonStrong", "TwistedCultist", "DemonNinja"};

nlohmann::json longFloor(int enemies) {
  float length = kSpacing * static_cast<float>(enemies + 20);
  nlohmann::json objects = {
      // God mode: a hero that died would end the game, and idle enemies cost nothing.
      {{"name", "GameManager"}, {"template", "Game/GameManager"}, {"fields", {{"GameManager", {{"godMode", true}}}}}},
      {{"name", "Ground"},
       {"tag", "Ground"},
       {"layer", "Ground"},
       {"position", {length / 2, -0.5}},
       {"components", {{{"type", "RigidBody2D"}, {"bodyType", "Static"}}, {{"type", "BoxCollider2D"}, {"size", {length, 1}}}}}},
      {{"name", "Hero"}, {"template", "Hero/Hero"}, {"position", {length / 2, 1}}}};
  for (int i = 0; i < enemies; ++i) {
    const char* kind = kKinds[i % std::size(kKinds)];
    std::string controller = std::string(kind) == "DemonNinja" ? "DemonPlayerController" : std::string(kind) + "Controller";
    objects.push_back({{"name", kind},
                       {"template", std::string("Enemies/") + kind},
                       {"position", {kSpacing * static_cast<float>(i + 10), 1.2}},
                       {"fields",
                        {{controller,
                          {{"enemyAwakeMode", "AlwaysAwake"}, {"enemySleepMode", "NeverSleep"}, {"health", kEnemyHealth}}}}}});
  }
  return {{"objects", objects}};
}

std::unique_ptr<ek::World> floorWith(int enemies) {
  ek::Log::global().setEchoLevel(ek::LogLevel::Error);
  ek::WorldOptions options;
  options.dataDir = EK_SOURCE_DIR "/data";
  options.saveDir = std::filesystem::temp_directory_path() / "emberkeep-bench-enemies";  // not the working folder
  auto world = std::make_unique<ek::World>(options);
  registerGameComponents(world->registry());
  ek::addEngineSystems(*world);
  auto script = std::make_unique<ek::ScriptedInput>();
  addRandomControls(*script, 1, kScriptFrames, 11);
  world->system<ek::Input>()->addSource(std::move(script));
  world->data().addScene("LongFloor", longFloor(enemies));
  world->loadSceneNow("LongFloor");
  GameManager::instance()->gameState = GameState::InGame;
  for (int i = 0; i < 60; ++i) world->runFrame(kFrame);
  return world;
}

void BM_LongFloorFrame(benchmark::State& state) {
  const int enemies = static_cast<int>(state.range(0));
  auto world = floorWith(enemies);
  PlayerController* hero = PlayerController::instance();
  ek::Random where(3);
  float length = kSpacing * static_cast<float>(enemies + 20);
  int frame = 0;
  for (auto _ : state) {
    if (++frame % kFramesBetweenJumps == 0) {
      state.PauseTiming();
      hero->UpdatePosition(where.range(kSpacing * 10, length - kSpacing * 10), 1);
      state.ResumeTiming();
    }
    world->runFrame(kFrame);
  }
  state.counters["enemies"] = enemies;
  // How many fought at the end: awake, and in a state other than their idle.
  int busy = 0;
  for (EnemyBehaviour* enemy : world->findObjectsOfType<EnemyBehaviour>())
    busy += enemy->enemyIsAwake && enemy->currentState && enemy->GetCurrentStateName().find("Idle") == std::string::npos;
  state.counters["busy"] = busy;
}
BENCHMARK(BM_LongFloorFrame)->Arg(0)->Arg(300)->Unit(benchmark::kMicrosecond);

// The enemies' own logic alone: each iteration runs a whole frame, then times a second
// update of every enemy and its states inside it (as the hero's benchmark does).
void BM_EnemyLogic(benchmark::State& state) {
  const int enemies = static_cast<int>(state.range(0));
  auto world = floorWith(enemies);
  std::vector<ek::Handle<ek::Component>> logic;
  for (EnemyBehaviour* enemy : world->findObjectsOfType<EnemyBehaviour>()) {
    logic.emplace_back(enemy);
    for (EnemyState* s : enemy->enemyStates) logic.emplace_back(s);
  }
  for (auto _ : state) {
    world->runFrame(kFrame);
    auto start = std::chrono::steady_clock::now();
    for (const ek::Handle<ek::Component>& c : logic)
      if (ek::Component* component = c.get()) component->update();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["ns_per_enemy"] = benchmark::Counter(static_cast<double>(state.iterations()) * enemies,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EnemyLogic)->Arg(300)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
