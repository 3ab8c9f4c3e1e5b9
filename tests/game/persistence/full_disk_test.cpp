// Saving on a full disk or into a read-only save folder: the writes fail, the game goes on
// through a new game over the saved one and a floor change without getting stuck, the player
// is told once (in the log and on screen), and the progress saved before is still there afterwards (the wipe of the slot
// failed with the rest). The full disk is this process not being allowed to grow any file;
// the read-only folder needs a user the permissions bind (not root).

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <optional>

#include "game/flow/game_manager.h"
#include "game/flow/scene_helper.h"
#include "game/persistence/save_system.h"
#include "game/ui/dialog_ui.h"
#include "game/ui/main_screen.h"
#include "game/ui/save_failure_notice.h"
#include "game/ui/slot_item_ui.h"
#include "game/ui/slots_screen.h"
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

/// While it lives, the save folder and the folders in it cannot be written to.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(const std::filesystem::path& root) {
    folders_.push_back(root);
    for (const auto& entry : std::filesystem::directory_iterator(root))
      if (entry.is_directory()) folders_.push_back(entry.path());
    for (const auto& folder : folders_)
      std::filesystem::permissions(folder, std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                               std::filesystem::perms::others_write,
                                   std::filesystem::perm_options::remove);
  }
  ~ReadOnlyFolder() {
    for (const auto& folder : folders_)
      std::filesystem::permissions(folder, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
  }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
  /// False where this user writes regardless (root).
  bool binds() const {
    std::filesystem::path probe = folders_.front() / "probe";
    bool written = static_cast<bool>(std::ofstream(probe));
    std::filesystem::remove(probe);
    return !written;
  }

 private:
  std::vector<std::filesystem::path> folders_;
};

enum class Fault { FullDisk, ReadOnlyFolder };

class FullDiskTest : public ektest::WorldFixture, public ::testing::WithParamInterface<Fault> {
 protected:
  bool inPlayOn(const std::string& scene) {
    watchNotice();
    GameManager* game = GameManager::instance();
    return world->activeScene().name() == scene && game && game->InGame();
  }
  /// At the title: New Game, the slot, and Yes to wiping the game saved in it.
  void newGameOverTheSavedOne(SlotId slot) {
    MainScreen* menu = MainScreen::instance();
    ASSERT_NE(menu, nullptr);
    menu->NewGame();
    SlotItemUI* item = nullptr;
    ASSERT_TRUE(stepUntil([&] {
      SlotsScreen* screen = world->findObjectOfType<SlotsScreen>();
      if (!screen || screen->canvasFadeEffect->alpha() < 1) return false;
      for (SlotItemUI* s : world->findObjectsOfType<SlotItemUI>())
        if (s->slotId == slot) item = s;
      return item != nullptr;
    }, 5)) << "no slot screen";
    item->SelectItem();
    step();
    DialogUI* question = nullptr;
    for (DialogUI* d : world->findObjectsOfType<DialogUI>())
      if (d->isShown() && d->titleText && d->titleText->text == "New Game") question = d;
    ASSERT_NE(question, nullptr) << "the saved game is wiped without asking";
    question->OnPositiveButtonClick();
  }
  /// Counts the times the on-screen notice came up fully.
  void watchNotice() {
    SaveFailureNotice* notice = world->findObjectOfType<SaveFailureNotice>();
    bool shown = notice && notice->canvasFadeEffect && notice->canvasFadeEffect->alpha() >= 1;
    noticeAppearances += shown && !noticeWasShown ? 1 : 0;
    noticeWasShown = shown;
  }
  int noticeAppearances = 0;
  bool noticeWasShown = false;
  int errorLines() const {
    int n = 0;
    for (const ek::LogLine& line : ek::Log::global().lines()) n += line.level == ek::LogLevel::Error ? 1 : 0;
    return n;
  }
};

TEST_P(FullDiskTest, TheGameGoesOnTellsThePlayerOnceAndKeepsTheLastSavedProgress) {
  world->loadSceneNow("MainScreen");
  SaveSystem* saves = SaveSystem::instance();
  ASSERT_NE(saves, nullptr);
  saves->SaveHeroLevel(5);
  saves->SaveGameData(SlotId::Slot0, GameData{321.f, 9, 0, SceneId::Floor3, {}});
  stepSeconds(2);  // the menu reads the slots and shows
  ek::Log::global().clear();
  {
    std::optional<FullDisk> full;
    std::optional<ReadOnlyFolder> readOnly;
    if (GetParam() == Fault::FullDisk) full.emplace();
    else if (!readOnly.emplace(saveDir()).binds())
      GTEST_SKIP() << "this user writes into read-only folders; the full disk covers the failed writes";
    newGameOverTheSavedOne(SlotId::Slot0);
    ASSERT_TRUE(stepUntil([&] { return inPlayOn("Floor1"); })) << "a new game starts even when it cannot be saved";
    SceneHelper::instance()->LoadScene(SceneId::Floor2);
    ASSERT_TRUE(stepUntil([&] { return inPlayOn("Floor2"); })) << "a floor change does not get stuck on a failed save";
    EXPECT_TRUE(saves->writesFailing());
    stepUntil([&] { return watchNotice(), false; }, 8);
  }
  EXPECT_EQ(errorLines(), 1) << "one message, not one per failed write";
  EXPECT_TRUE(ek::Log::global().contains("Progress cannot be saved", ek::LogLevel::Error));
  EXPECT_EQ(noticeAppearances, 1) << "the player is told on screen, once";
  EXPECT_FALSE(noticeWasShown) << "the notice goes away after a while";
  EXPECT_EQ(saves->LoadHeroLevel(), 5) << "the last good values stay readable";
  EXPECT_EQ(saves->LoadGameData(SlotId::Slot0), (GameData{321.f, 9, 0, SceneId::Floor3, {}}));

  saves->SaveHeroLevel(6);  // the disk has room again
  EXPECT_FALSE(saves->writesFailing());
  EXPECT_EQ(saves->LoadHeroLevel(), 6);
}

INSTANTIATE_TEST_SUITE_P(Faults, FullDiskTest, ::testing::Values(Fault::FullDisk, Fault::ReadOnlyFolder),
                         [](const auto& info) { return info.param == Fault::FullDisk ? "FullDisk" : "ReadOnlyFolder"; });

}  // namespace
