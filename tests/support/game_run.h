#pragma once
// The game as the executable builds it (its own world set-up, the repo's data, generated floors,
// the headless frame time), stepped by hand so a test can watch it between frames, steer the hero
// with scripted input and take screenshots.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "app/game_app.h"
#include "app/options.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/render/render_system.h"
#include "support/picture.h"
#include "support/world_fixture.h"

namespace ektest {

class GameRun {
 public:
  /// A fresh save folder; `platform` as for --platform ("" keeps the template's detection).
  explicit GameRun(const std::string& platform = "") {
    ek::Log::global().setEchoLevel(ek::LogLevel::Error);
    folder_ = std::filesystem::temp_directory_path() /
              ("emberkeep-gamerun-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
    std::filesystem::remove_all(folder_);
    AppOptions options;
    options.dataDir = sourceDir() / "data";
    options.saveDir = folder_ / "save";
    options.headless = true;
    options.platform = platform;
    world = makeGameWorld(options);
    auto source = std::make_unique<ek::ScriptedInput>();
    script_ = source.get();
    world->system<ek::Input>()->addSource(std::move(source));
  }
  ~GameRun() {
    world.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  void start(const std::string& scene) { world->loadSceneNow(scene); }
  void frames(int n = 1) {
    for (int i = 0; i < n; ++i) world->runFrame(world->project().headlessFrameTime);
  }
  void seconds(double s) { frames(static_cast<int>(s / world->project().headlessFrameTime + 0.5)); }
  /// From the next frame on.
  void axis(const std::string& name, float value) { script_->setAxis(nextFrame(), name, value); }
  void press(const std::string& button) { script_->press(nextFrame(), button); }
  void release(const std::string& button) { script_->release(nextFrame(), button); }

  /// Draws the current frame to `name`.png in the run's folder (kept when EK_KEEP_SHOTS names a
  /// folder, for looking at).
  std::filesystem::path screenshot(const std::string& name) {
    std::filesystem::create_directories(folder_);
    std::filesystem::path file = folder_ / (name + ".png");
    EXPECT_TRUE(world->system<ek::RenderSystem>()->saveScreenshot(file)) << file;
    keepForLooking(file);
    return file;
  }
  const std::filesystem::path& folder() const { return folder_; }

  std::unique_ptr<ek::World> world;

 private:
  std::uint64_t nextFrame() const { return world->clock().frameCount() + 1; }
  static int& counter() {
    static int n = 0;
    return n;
  }
  std::filesystem::path folder_;
  ek::ScriptedInput* script_ = nullptr;
};

}  // namespace ektest
