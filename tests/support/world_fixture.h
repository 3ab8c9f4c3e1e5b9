#pragma once
// A headless world for tests: data from inline JSON (plus the repo's data folder for
// anything not given inline), a fixed frame time, and helpers to step frames.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/core/world.h"
#include "engine/engine_systems.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "game/register_components.h"

namespace ektest {

inline std::filesystem::path sourceDir() { return EK_SOURCE_DIR; }

class WorldFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  /// Saves go to a fresh folder under `saveParent`.
  explicit WorldFixture(std::filesystem::path dataDir = sourceDir() / "data",
                        const std::filesystem::path& saveParent = std::filesystem::temp_directory_path()) {
    ek::Log::global().setEchoLevel(ek::LogLevel::Error);
    ek::Log::global().clear();
    saveDir_ = saveParent /
               ("emberkeep-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
    std::filesystem::remove_all(saveDir_);
    ek::WorldOptions options;
    options.dataDir = std::move(dataDir);
    options.saveDir = saveDir_;
    world = std::make_unique<ek::World>(options);
    registerGameComponents(world->registry());
    ek::addEngineSystems(*world);
    input = world->system<ek::Input>();
    auto source = std::make_unique<ek::ScriptedInput>();
    script = source.get();
    input->addSource(std::move(source));
  }
  ~WorldFixture() override {
    world.reset();
    std::error_code ec;
    std::filesystem::remove_all(saveDir_, ec);
  }

  /// Adds an inline scene and loads it at once.
  void loadScene(const std::string& name, const nlohmann::json& scene) {
    world->data().addScene(name, scene);
    world->loadSceneNow(name);
  }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world->runFrame(kFrame);
  }
  /// Steps until `seconds` more of frames have passed (game time, unless a screen holds the
  /// game still).
  void stepSeconds(double seconds) {
    double until = world->clock().unscaledTime() + seconds - 1e-9;
    while (world->clock().unscaledTime() < until) step();
  }
  /// Steps until `done` holds (checked after each frame); false after `maxSeconds` of frames.
  bool stepUntil(const std::function<bool()>& done, double maxSeconds = 30) {
    double until = world->clock().unscaledTime() + maxSeconds;
    while (world->clock().unscaledTime() < until) {
      step();
      if (done()) return true;
    }
    return false;
  }
  const std::filesystem::path& saveDir() const { return saveDir_; }

  std::unique_ptr<ek::World> world;
  ek::Input* input = nullptr;
  ek::ScriptedInput* script = nullptr;

 private:
  static int& counter() { static int n = 0; return n; }
  std::filesystem::path saveDir_;
};

}  // namespace ektest
