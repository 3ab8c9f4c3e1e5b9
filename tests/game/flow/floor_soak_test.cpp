// A restless random player on every hand-made floor and a generated one, ten minutes of game
// time each, reached the way the game travels (the scene helper's loading screen and
// placement). Nothing may log an error, and the memory in use must not grow from one visit
// of a floor to the next visit after all the other floors were played. The memory measured
// is the heap in use (the sanitizer's count under it); the resident size is printed beside it
// but not held flat, since the sanitizer keeps freed memory aside for a while.

#include <malloc.h>
#include <unistd.h>

#include <cmath>
#include <fstream>

#include "game/flow/game_manager.h"
#include "game/flow/generated_floors.h"
#include "game/flow/scene_helper.h"
#include "game/player/input/random_controls_script.h"
#include "game/player/player_controller.h"
#include "game/ui/game_over_screen.h"
#include "game/ui/inventory_ui.h"
#include "support/world_fixture.h"

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer's runtime (its header does not come with every compiler).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

/// Heap bytes in use (the sanitizer's count when it owns the heap).
std::size_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

std::size_t residentBytes() {
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

class FloorSoakTest : public ektest::WorldFixture {
 protected:
  /// Travels to `scene` as a portal would and waits until the hero is in play there. The
  /// random player may have walked into a portal: its trip ends first (the game then stays in
  /// play for a few seconds). A player whose hero died
  /// in the last moments presses restart on the game-over screen; one whose Up by the merchant
  /// opened the store (which holds the game still) closes it.
  void travelTo(SceneId scene) {
    double inPlaySince = world->clock().time();
    ASSERT_TRUE(stepUntil([&] {
      if (InventorySystem::InventoryUI* store = InventorySystem::InventoryUI::existing(); store && store->isOpen())
        store->HideScreen();
      GameManager* game = GameManager::instance();
      if (game && game->gameState == GameState::GameOver)
        if (GameOverScreen* over = GameOverScreen::instance()) over->RestartGame();
      if (!game || !game->InGame()) inPlaySince = world->clock().time();
      return world->clock().time() - inPlaySince > 5;
    }, 60)) << "a trip through a portal never ended";
    SceneHelper::instance()->LoadScene(scene);
    const std::string name = ek::enumName(scene);
    ASSERT_TRUE(stepUntil([&] {
      GameManager* game = GameManager::instance();
      return world->activeScene().name() == name && game && game->InGame();
    })) << "never in play on " << name;
  }
};

TEST_F(FloorSoakTest, TenMinutesOfRandomPlayOnEveryFloorLogsNoErrorAndKeepsMemoryFlat) {
  constexpr std::uint64_t kFrames = 10 * 60 * 60;
  RegisterGeneratedFloors(world->data());  // the floors past Floor5, as the game has them
  world->loadSceneNow("Floor1");
  const SceneId floors[] = {SceneId::Floor1, SceneId::Floor2, SceneId::Floor3, SceneId::Floor4, SceneId::Floor5, SceneId::Floor17};
  // A first visit of twenty seconds on every floor fills what the game keeps once read (scene data,
  // pictures, sounds); from then on a floor change may not add to the memory in use. The
  // random player's whole script is written before the first measure, so its own events
  // are not counted as the game's.
  addRandomControls(*script, world->clock().frameCount() + 1, 2 * std::size(floors) * (kFrames + 60 * 60), 20261225);
  for (SceneId floor : floors) {
    travelTo(floor);
    stepSeconds(20);
  }
  travelTo(SceneId::Floor1);
  const std::size_t heapBefore = heapInUse(), residentBefore = residentBytes();
  ASSERT_FALSE(ek::Log::global().contains("", ek::LogLevel::Error)) << "an error was logged on the first visits";
  ek::Log::global().clear();
  for (SceneId floor : floors) {
    SCOPED_TRACE(ek::enumName(floor));
    travelTo(floor);
    for (std::uint64_t frame = 0; frame < kFrames; ++frame) {
      step();
      if (PlayerController* hero = PlayerController::instance()) {
        ek::Vec3 p = hero->transform().position();
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << "frame " << frame;
      }
    }
    ASSERT_FALSE(ek::Log::global().contains("", ek::LogLevel::Error)) << "an error was logged";
    ek::Log::global().clear();  // what was logged is not what is measured
  }
  travelTo(SceneId::Floor1);
  const std::size_t heapAfter = heapInUse(), residentAfter = residentBytes();
  std::printf("memory in use on Floor1: %.2f MB before the soak, %.2f MB after ten minutes on every floor "
              "(resident %.1f MB, %.1f MB)\n",
              heapBefore / 1e6, heapAfter / 1e6, residentBefore / 1e6, residentAfter / 1e6);
  EXPECT_LT(heapAfter, heapBefore + (1u << 20)) << "memory in use grew across the floors";
}

}  // namespace
