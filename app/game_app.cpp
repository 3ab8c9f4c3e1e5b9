/*
 * Turns parsed options into a finished run and an exit status. runGame picks the mode, has
 * makeGameWorld assemble a world, checks its data and start scene, then runs frames through the
 * window loop or its own headless one. When the game asks for a restart, the world is thrown away
 * and a new one is made from the same options minus scene, script and demo, while the frame budget
 * carries over. Screenshot, summary and report are taken from the world that ran last.
 */
#include "app/game_app.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "app/report.h"
#include "app/start_up.h"
#include "app/window_runner.h"
#include "engine/data/data_error.h"
#include "engine/engine_systems.h"
#include "engine/input/device_input.h"
#include "engine/input/input.h"
#include "engine/input/input_map.h"
#include "engine/input/scripted_input.h"
#include "game/flow/generated_floors.h"
#include "game/flow/runtime_platform.h"
#include "game/register_components.h"

namespace {
constexpr std::uint64_t kHeadlessFrames = 600;
constexpr std::uint64_t kDemoFrames = 1200;
// The demo's scripted player: start a game at the title and walk to the next floor.
constexpr const char* kDemoInput = "demo/input.json";
}  // namespace

// runGame calls this for the first world and again after a restart, so setup that a run depends on
// belongs here and not in runGame.
std::unique_ptr<ek::World> makeGameWorld(const AppOptions& options) {
  ek::WorldOptions wo;
  wo.dataDir = options.dataDir;
  wo.saveDir = options.saveDir;
  wo.headless = options.headless;
  wo.seed = options.seed;
  auto world = std::make_unique<ek::World>(wo);
  registerGameComponents(world->registry());
  RegisterGeneratedFloors(world->data());
  ek::addEngineSystems(*world);
  if (auto platform = RuntimePlatformFromOption(options.platform))
    world->addSystem(std::make_unique<RuntimePlatformOverride>(*platform));
  std::filesystem::path input = options.inputFile;
  // An explicit --input wins over the demo's own script. If the data folder has no such script,
  // input stays empty and the demo runs without one.
  if (input.empty() && options.demo && std::filesystem::exists(options.dataDir / kDemoInput)) input = options.dataDir / kDemoInput;
  if (!input.empty()) {
    auto script = std::make_unique<ek::ScriptedInput>(ek::ScriptedInput::fromFile(input));
    script->requireKnownNames(ek::InputMap::fromJson(world->project().input), input.string());
    ek::Input* named = world->system<ek::Input>();
    // This has to come before the move below, which leaves script null. The Input system takes
    // over ownership of the script there.
    script->sendKeysTo(named->source<ek::DeviceInput>());  // the script's keys reach the keyboard's bindings
    named->addSource(std::move(script));
  }
  return world;
}

// A name from --scene is returned without a look at whether it exists, which is why runGame passes
// the result to sceneIsKnown. A demo with none of its scenes present falls through to the title.
std::string startScene(const ek::World& world, const AppOptions& options) {
  if (!options.scene.empty()) return options.scene;
  // The demo starts in the first of the project's demo scenes that exists; a game starts at the title.
  if (options.demo)
    for (const auto& name : world.project().demoScenes)
      if (world.sceneExists(name)) return name;
  return world.project().titleScene;
}

namespace {
void printDemoSummary(const ek::World& world, const std::vector<std::string>& scenesVisited) {
  std::string path;
  // The arrow goes in front of each name but the first, so Title and Floor1 give "Title ->
  // Floor1".
  for (const auto& name : scenesVisited) path += (path.empty() ? "" : " -> ") + name;
  std::printf("Headless demo: %s; %llu frames, %.2f s of game time, %zu objects.\n", path.c_str(),
              static_cast<unsigned long long>(world.clock().frameCount()), world.clock().time(), world.objects().size());
  if (const ek::GameObject* hero = world.findWithTag("Player")) {
    ek::Vec3 p = hero->transform().position();
    std::printf("The hero stands at (%.1f, %.1f) in %s.\n", p.x, p.y, world.activeScene().name().c_str());
  }
}

void printHeadlessSummary(const ek::World& world, const std::string& startedIn) {
  std::printf("Headless run from %s: %llu frames, %.2f s of game time, ended in %s.\n", startedIn.c_str(),
              static_cast<unsigned long long>(world.clock().frameCount()), world.clock().time(),
              world.activeScene().name().c_str());
}
}  // namespace

int runGame(const AppOptions& given) {
  AppOptions options = given;
  if (!options.headless && !windowModeAvailable()) {
    std::fprintf(stderr, "emberkeep: no display found, running headless\n");
    options.headless = true;
  }
  std::unique_ptr<ek::World> world;
  std::optional<TemporaryFolder> scratchSaves;
  try {
    // parseOptions leaves saveDir empty only for a demo without --save-dir. The folder is held
    // outside the try block so that it outlives the setup and also serves a world made after a
    // restart.
    if (options.saveDir.empty()) options.saveDir = scratchSaves.emplace("emberkeep-saves").path();
    world = makeGameWorld(options);
    if (!dataIsSound(*world, options.checkData)) return 1;
    // A pure data check ends here with status 0, before a scene is loaded or a frame is run.
    if (options.checkData) return 0;
    std::string scene = startScene(*world, options);
    if (!sceneIsKnown(*world, scene)) return 1;
    if (!options.demo) std::printf("Emberkeep%s: starting in %s.\n", options.headless ? " headless" : "", scene.c_str());
    world->loadSceneNow(scene);
  } catch (const std::exception& e) {  // bad data, or a window that would not open
    std::fprintf(stderr, "emberkeep: %s\n", e.what());
    return 1;
  }
  std::vector<std::string> scenesVisited{world->activeScene().name()};
  std::optional<std::uint64_t> framesLeft = options.frames;
  // The headless loop below dereferences framesLeft without a test, so a headless run must have a
  // limit by now.
  if (options.headless && !framesLeft) framesLeft = options.demo ? kDemoFrames : kHeadlessFrames;
  while (true) {
    if (!options.headless) {
      std::uint64_t ran = runWindowLoop(*world, framesLeft);
      // The count is unsigned, so the subtraction is capped to keep it from wrapping below zero.
      if (framesLeft) *framesLeft -= std::min(ran, *framesLeft);
    } else {
      float frameTime = world->project().headlessFrameTime;
      for (; *framesLeft > 0 && !world->quitRequested() && !world->restartRequested(); --*framesLeft) {
        world->runFrame(frameTime);
        // Names are compared once per frame and stored only on a change: frames in A, A, B, A are
        // recorded as A, B, A.
        if (options.demo && scenesVisited.back() != world->activeScene().name()) scenesVisited.push_back(world->activeScene().name());
      }
    }
    // A restart goes ahead only while frames remain. With --frames 1000 and a restart asked for in
    // frame 400, the next world gets the other 600. Without a limit in window mode, restarts can
    // go on indefinitely.
    if (!world->restartRequested() || (framesLeft && *framesLeft == 0)) break;
    // Back to the title: a new run in every respect but the options (a script belongs to
    // the run it was written for).
    options.scene.clear();
    options.inputFile.clear();
    options.demo = false;
    // The old world is destroyed first, because plain assignment would build the new one while the
    // old one still existed.
    world.reset();
    try {
      world = makeGameWorld(options);
      world->loadSceneNow(startScene(*world, options));
    } catch (const std::exception& e) {
      std::fprintf(stderr, "emberkeep: %s\n", e.what());
      return 1;
    }
  }
  if (!options.screenshotFile.empty() && !writeScreenshot(*world, options.screenshotFile)) return 1;

  if (options.demo) printDemoSummary(*world, scenesVisited);
  else if (options.headless) printHeadlessSummary(*world, scenesVisited.front());
  if (!options.reportFile.empty()) {
    try {
      writeReport(*world, options.reportFile);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "emberkeep: %s\n", e.what());
      return 1;
    }
  }
  return 0;
}
