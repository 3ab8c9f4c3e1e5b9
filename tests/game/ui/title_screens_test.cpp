// The title menu and the slot screen as a player meets them: which buttons show, where
// Continue leads, what creating a game in a slot does, and the slot summaries.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/button.h"
#include "game/audio/audio_manager.h"
#include "game/flow/scene_helper.h"
#include "game/persistence/save_system.h"
#include "game/ui/dialog_ui.h"
#include "game/ui/main_screen.h"
#include "game/ui/slot_item_ui.h"
#include "game/ui/slots_screen.h"
#include "support/world_fixture.h"

namespace {

// Runs the game's real title scene. openTitle() prepares the slots and the menu, and openSlots()
// moves on to the slot screen, which destroys that menu. After openSlots() the `menu` pointer may
// be compared but not dereferenced.
class TitleScreensTest : public ektest::WorldFixture {
 protected:
  /// The title scene of the game, with `saved` slots in use (each on the scene given).
  void openTitle(const std::vector<std::pair<SlotId, SceneId>>& saved = {}) {
    world->loadSceneNow("MainScreen");
    SaveSystem* save = SaveSystem::instance();
    // Storing a scene is what puts a slot in use. It has to happen between the scene load and the
    // first step, or the menu would decide about Continue from empty slots.
    for (auto [slot, scene] : saved) save->SaveCurrentScene(slot, scene);
    step();  // the menu reads the slots on its first frame
    menu = MainScreen::instance();
    ASSERT_NE(menu, nullptr);
    stepSeconds(2);  // shown
  }
  SlotsScreen* slotsScreen() { return world->findObjectOfType<SlotsScreen>(); }
  std::vector<SlotItemUI*> slots() { return world->findObjectsOfType<SlotItemUI>(); }
  std::string header() { return slotsScreen()->slotHeaderText->text; }
  /// Opens the slot screen in the given mode and waits until it has faded in.
  void openSlots(bool newGame) {
    if (newGame) menu->NewGame();
    else menu->ContinueGame();
    // The lookup is repeated each frame because the slot screen may not exist right after the
    // call. The check for null must stay in front of the alpha.
    ASSERT_TRUE(stepUntil([&] { return slotsScreen() && slotsScreen()->canvasFadeEffect->alpha() >= 1; }, 3));
  }
  DialogUI* dialogWith(const std::string& title) {
    // Matching only shown dialogs by title skips one that is already closing, so a test can ask
    // for the same question twice. Null means that no such question is up.
    for (DialogUI* d : world->findObjectsOfType<DialogUI>())
      if (d->isShown() && d->titleText && d->titleText->text == title) return d;
    return nullptr;
  }

  MainScreen* menu = nullptr;
};

TEST_F(TitleScreensTest, TheFirstLaunchHidesContinueAndNewGameOffersThreeEmptySlots) {
  openTitle();
  EXPECT_FALSE(menu->continueButton->activeSelf());
  EXPECT_EQ(menu->canvasFadeEffect->alpha(), 1.0f) << "faded in after a second";
  openSlots(true);
  EXPECT_EQ(header(), "Create Game");
  ASSERT_EQ(slots().size(), 3u);
  for (SlotItemUI* slot : slots()) {
    EXPECT_EQ(slot->gameInfoText->text, "Empty");
    EXPECT_EQ(slot->slotNameText->text, "Slot " + std::to_string(static_cast<int>(slot->slotId)));
    EXPECT_TRUE(slot->selectButton->isClickable());
  }
  EXPECT_FALSE(MainScreen::instance() == menu) << "the menu was destroyed when the slots opened";
}

TEST_F(TitleScreensTest, ContinueGoesStraightIntoTheOnlyGame) {
  openTitle({{SlotId::Slot2, SceneId::Floor2}});
  EXPECT_TRUE(menu->continueButton->activeSelf());
  menu->ContinueGame();
  // The slot and the level are checked without a step, so ContinueGame() must have chosen both
  // before the floor starts loading.
  EXPECT_EQ(SaveSystem::instance()->currentSlot, SlotId::Slot2);
  EXPECT_EQ(menu->currentLevel, SceneId::Floor2);
  EXPECT_TRUE(stepUntil([&] { return world->activeScene().name() == "Floor2"; }, 10));
  EXPECT_EQ(slotsScreen(), nullptr) << "no slot screen on the way";
}

TEST_F(TitleScreensTest, WithTwoGamesContinueOpensLoadGameWhereEmptySlotsCannotBePressed) {
  openTitle({{SlotId::Slot0, SceneId::Floor3}, {SlotId::Slot2, SceneId::Floor2}});
  openSlots(false);
  EXPECT_EQ(header(), "Load Game");
  std::vector<SlotItemUI*> items = slots();
  // Slots are picked by id because nothing here fixes the order in which they are found. The id
  // must be among the items, since the result is dereferenced unchecked.
  auto slot = [&](SlotId id) { return *std::find_if(items.begin(), items.end(), [&](SlotItemUI* s) { return s->slotId == id; }); };
  EXPECT_FALSE(slot(SlotId::Slot1)->selectButton->isClickable()) << "nothing to continue in an empty slot";
  EXPECT_TRUE(slot(SlotId::Slot0)->selectButton->isClickable());
  EXPECT_TRUE(slot(SlotId::Slot2)->selectButton->isClickable());
  // SelectItem() is called directly, going round the disabled button, so the slot itself has to
  // refuse when it is empty.
  slot(SlotId::Slot1)->SelectItem();
  step();
  EXPECT_EQ(header(), "Load Game") << "pressing it anyway does nothing";

  slot(SlotId::Slot0)->SelectItem();
  // No frame passes before these checks: the header changes and the buttons lock within the call,
  // leaving no moment for a second choice.
  EXPECT_EQ(header(), "Loading Data..");
  for (SlotItemUI* s : items) EXPECT_FALSE(s->selectButton->isClickable()) << "the slots go dark";
  EXPECT_FALSE(slotsScreen()->backButton->isClickable());
  EXPECT_TRUE(stepUntil([&] { return world->activeScene().name() == "Floor3"; }, 10));
  EXPECT_EQ(SaveSystem::instance()->currentSlot, SlotId::Slot0);
}

TEST_F(TitleScreensTest, CreatingInAUsedSlotAsksFirstThenWipesIt) {
  openTitle({{SlotId::Slot1, SceneId::Floor4}});
  SaveSystem* save = SaveSystem::instance();
  // The slot is made current first because the deaths and the hero level are saved without naming
  // a slot. The play time and the scene name theirs.
  save->SetCurrentSlot(SlotId::Slot1);
  save->SaveDeathsNumber(7);
  save->SaveTimePlaying(SlotId::Slot1, 3665);
  save->SaveHeroLevel(9);
  openSlots(true);
  SlotItemUI* used = nullptr;
  for (SlotItemUI* s : slots())
    if (s->slotId == SlotId::Slot1) used = s;
  ASSERT_NE(used, nullptr);
  // 3665 s is 61 × 60 + 5, shown as 61:05, since the minutes run past 60 without turning into
  // hours.
  EXPECT_EQ(used->gameInfoText->text, "Time: 61:05\n Deaths: 7\nFloor4");

  used->SelectItem();
  step();
  DialogUI* question = dialogWith("New Game");
  ASSERT_NE(question, nullptr) << "a saved game is never wiped without asking";
  question->OnNegativeButtonClick();
  // The pause lets the first question disappear, so that the dialog found after the next
  // SelectItem() is a new one. The slot screen stays open, which keeps `used` valid.
  stepSeconds(1.5);
  EXPECT_EQ(save->LoadHeroLevel(), 9) << "No keeps the game";
  EXPECT_EQ(header(), "Create Game");

  used->SelectItem();
  step();
  ASSERT_NE(dialogWith("New Game"), nullptr);
  dialogWith("New Game")->OnPositiveButtonClick();
  EXPECT_EQ(header(), "Creating Game");
  stepSeconds(1.5);
  // The slot shows its fresh values while the slot screen is still up. This must be read before
  // the wait for Floor1 below, as the scene change takes `used` with it.
  EXPECT_EQ(used->gameInfoText->text, "Time: 00:00\n Deaths: 0\nFloor1");
  EXPECT_EQ(save->LoadHeroLevel(), 1) << "the slot's files are gone";
  EXPECT_TRUE(stepUntil([&] { return world->activeScene().name() == "Floor1"; }, 10));
  EXPECT_EQ(save->currentSlot, SlotId::Slot1);
}

TEST_F(TitleScreensTest, NewGamePressedTwiceOpensTheSlotScreenOnce) {
  openTitle();
  menu->clickSfx = "sounds/hero/jump1.wav";  // any clip makes the click countable
  // The presses are scheduled relative to the current frame, each one frame long with a free frame
  // after it. The first only gives the focus, the second presses New Game, and the last two must
  // be ignored.
  std::uint64_t f = world->clock().frameCount();
  for (std::uint64_t at : {f + 1, f + 3, f + 5, f + 7}) {  // focus, press, press again quickly
    script->press(at, "Submit");
    script->release(at + 1, "Submit");
  }
  stepSeconds(2);
  EXPECT_EQ(world->findObjectsOfType<SlotsScreen>().size(), 1u);
  const auto& played = AudioManager::instance()->effectsPlayed();
  EXPECT_EQ(std::count(played.begin(), played.end(), "sounds/hero/jump1.wav"), 1) << "the second press does nothing";
}

TEST_F(TitleScreensTest, APressWhileTheMenuStillFadesInStillOpensTheSlots) {
  // openTitle() is not used because its two-second wait would let the fade finish before the
  // press.
  world->loadSceneNow("MainScreen");
  stepSeconds(1.2);  // half faded in
  MainScreen::instance()->NewGame();
  EXPECT_TRUE(stepUntil([&] { return slotsScreen() && slotsScreen()->canvasFadeEffect->alpha() >= 1; }, 3));
}

TEST_F(TitleScreensTest, BackFromTheSlotsShowsANewMenu) {
  openTitle();
  openSlots(true);
  slotsScreen()->backButton->click();
  stepSeconds(2);
  EXPECT_EQ(slotsScreen(), nullptr);
  // The menu is fetched anew, as the one from openTitle() was destroyed when the slots opened.
  MainScreen* again = MainScreen::instance();
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->active);
  EXPECT_EQ(again->canvasFadeEffect->alpha(), 1.0f);
}

TEST(SlotSummaryTest, PlayTimeReadsMinutesAndSeconds) {
  struct Case {
    float seconds;
    const char* shown;
  } cases[] = {{0, "00:00"}, {59.99f, "00:59"}, {94.5f, "01:34"}, {3665, "61:05"}, {6000, "100:00"}, {-3, "00:00"}};
  for (const Case& c : cases) EXPECT_EQ(SlotItemUI::FormatPlayTime(c.seconds), c.shown) << c.seconds;
}

}  // namespace
