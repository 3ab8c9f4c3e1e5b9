// Saving on a full disk: the writes fail (this process may not grow any file, as on a full
// disk), the game goes on through a new game and a floor change without getting stuck, the
// player is told once, and the progress saved before is still there afterwards.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "game/flow/game_manager.h"
#include "game/flow/scene_helper.h"
#include "game/persistence/save_system.h"
#include "support/world_fixture.h"

namespace {

/// While it lives, no file of this process may hold a single byte.
class FullDisk {
 public:
  FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &old_);
    struct rlimit none = old_;
    none.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, handler_);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  struct rlimit old_ {};
  void (*handler_)(int);
};

class FullDiskTest : public ektest::WorldFixture {
 protected:
  bool inPlayOn(const std::string& scene) {
    GameManager* game = GameManager::instance();
    return world->activeScene().name() == scene && game && game->InGame();
  }
  int errorLines() const {
    int n = 0;
    for (const ek::LogLine& line : ek::Log::global().lines()) n += line.level == ek::LogLevel::Error ? 1 : 0;
    return n;
  }
};

TEST_F(FullDiskTest, TheGameGoesOnTellsThePlayerOnceAndKeepsTheLastSavedProgress) {
  world->loadSceneNow("MainScreen");
  SaveSystem* saves = SaveSystem::instance();
  ASSERT_NE(saves, nullptr);
  saves->SaveHeroLevel(5);
  saves->SaveGameData(SlotId::Slot0, GameData{321.f, 9, 0, SceneId::Floor3, {}});
  ek::Log::global().clear();
  {
    FullDisk full;
    const auto now = world->clock().frameCount();
    script->press(now + 2, "Jump");
    script->release(now + 6, "Jump");
    ASSERT_TRUE(stepUntil([&] { return inPlayOn("Floor1"); })) << "a new game starts even when it cannot be saved";
    SceneHelper::instance()->LoadScene(SceneId::Floor2);
    ASSERT_TRUE(stepUntil([&] { return inPlayOn("Floor2"); })) << "a floor change does not get stuck on a failed save";
    EXPECT_TRUE(saves->writesFailing());
  }
  EXPECT_EQ(errorLines(), 1) << "one message, not one per failed write";
  EXPECT_TRUE(ek::Log::global().contains("Progress cannot be saved", ek::LogLevel::Error));
  EXPECT_EQ(saves->LoadHeroLevel(), 5) << "the last good values stay readable";
  EXPECT_EQ(saves->LoadGameData(SlotId::Slot0), (GameData{321.f, 9, 0, SceneId::Floor3, {}}));

  saves->SaveHeroLevel(6);  // the disk has room again
  EXPECT_FALSE(saves->writesFailing());
  EXPECT_EQ(saves->LoadHeroLevel(), 6);
}

}  // namespace
