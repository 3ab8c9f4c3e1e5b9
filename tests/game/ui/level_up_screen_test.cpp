// The level-up screen as a player uses it at a checkpoint: rows priced on their whole new
// value at the hero's level, plus buttons that hide when one more raise could not be paid,
// a confirm button only for a total the hero can pay, "Yes" paying once and growing the hero,
// "No" leaving everything but the saved souls and hearts as it was.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"
#include "game/persistence/save_system.h"
#include "game/player/hero_fixture.h"
#include "game/ui/dialog_ui.h"
#include "game/ui/level_up_screen.h"
#include "game/ui/level_up_screen_reporter.h"

namespace {

/// Stands in for the checkpoint: counts the screen's closing.
class CloseCounter : public ek::Component, public ILevelUpScreenReporter {
  // Registration needs this macro's name to match the "CloseCounter" type string in the floor
  // JSON, because the checkpoint object is built from that text.
  EK_COMPONENT(CloseCounter)
 public:
  int closed = 0;
  void OnCloseLevelUpScreen() override { ++closed; }
};

// The tests drive the real screen on a loaded floor. open() puts hero, save and screen into a
// known state, plus(), minus() and confirm() act on the screen's buttons, and the tests then
// compare three places that must agree: the screen's fields, the hero and the save system.
class LevelUpScreenTest : public herotest::HeroFixture {
 protected:
  // The component type has to be registered before open() loads a floor whose JSON names it, so
  // this happens in the constructor rather than in a test body.
  LevelUpScreenTest() { world->registry().add<CloseCounter>(); }

  /// A floor with the hero at `level` holding `souls`, and the screen open on it.
  void open(int souls, int level = 1) {
    // The floor comes first because the save system, the hero and the screen are all used on the
    // loaded floor. Each call also brings a new CloseCounter, so closed() starts again from 0.
    loadFloor({herotest::flatGround(), {{"name", "Checkpoint"}, {"components", {{{"type", "CloseCounter"}}}}}});
    save = SaveSystem::instance();
    // The level is kept both in the save and on the hero. Both are set here so that they start
    // equal and a later difference can only come from the screen. The souls go to the hero alone,
    // which lets a test see whether the screen saved them.
    save->SaveHeroLevel(level);
    hero->setHeroLevel(level);
    hero->setSoulsNumber(souls);
    screen = LevelUpScreen::instance();
    ASSERT_NE(screen, nullptr);
    screen->ShowScreen();
    step();
  }
  // Clicks go straight to the Button component, with no pointer position or hit test involved. The
  // pointer's own route is covered by APointerOnAPlusButtonRaisesTheRow.
  static void click(ek::GameObject* object) { object->getComponent<ek::Button>()->click(); }
  static void click(const ek::Handle<ek::GameObject>& object) { click(object.get()); }
  static void plus(PlayerParameterView* row) { click(row->nextButton); }
  // The minus button is reached by its child name under the row, so renaming "Minus" in the row's
  // template breaks this helper.
  static void minus(PlayerParameterView* row) { click(&row->transform().find("Minus")->gameObject()); }
  static bool plusShown(const PlayerParameterView* row) { return row->nextButton->activeSelf(); }
  bool confirmShown() const { return screen->levelUpButton->activeSelf(); }
  /// Clicks the confirm button and answers the question.
  void confirm(bool yes) {
    // No frame is stepped between this click and the lookup below, so the dialog has to exist as
    // soon as the click returns. The text checks make sure that it is the level-up question that
    // gets answered. A failed ASSERT leaves only this helper, and the calling test runs on.
    click(screen->levelUpButton);
    DialogUI* dialog = world->findObjectOfType<DialogUI>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->titleText->text, "Level Up");
    ASSERT_EQ(dialog->messageText->text, "Are you Sure?");
    click(yes ? dialog->positiveButton : dialog->negativeButton);
  }
  int closed() { return world->find("Checkpoint")->getComponent<CloseCounter>()->closed; }

  SaveSystem* save = nullptr;
  LevelUpScreen* screen = nullptr;
};

TEST_F(LevelUpScreenTest, TheScreenAndItsQuestionSpeakThePlayersLanguage) {
  // The settings file must be in place before open() builds the screen, since the test checks the
  // first texts shown and never switches the language itself.
  std::filesystem::create_directories(saveDir());
  std::ofstream(saveDir() / "settings.json") << R"({"language": "he"})";
  open(500);
  auto label = [&](const char* path) {
    return screen->transform().find(path)->gameObject().getComponent<ek::Text>()->text;
  };
  EXPECT_EQ(label("Panel/Title"), "עליית דרגה");
  EXPECT_EQ(label("Panel/Cost/Label"), "נשמות לתשלום");
  EXPECT_EQ(screen->heroLevelText->text, "דרגה 1");
  EXPECT_EQ(screen->vitalityView->parameterValueText->text, "חיוניות");
  EXPECT_EQ(screen->resistanceView->parameterValueText->text, "עמידות");
  // With nothing raised the confirm button is hidden, so a row is raised first. Vitality 11 costs
  // 110 of the 500 souls, which leaves the confirm button available.
  plus(screen->vitalityView.get());
  click(screen->levelUpButton);
  DialogUI* dialog = world->findObjectOfType<DialogUI>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->titleText->text, "עליית דרגה");
  EXPECT_EQ(dialog->messageText->text, "בטוח?");
  EXPECT_EQ(dialog->positiveButtonText->text, "כן");
}

TEST_F(LevelUpScreenTest, OpeningShowsTheStoredValuesNothingToPayAndNoConfirm) {
  // 110 is chosen as the exact price of one Vitality raise, 10 × 11 at level 1. Held souls equal
  // to the price are not enough to show the plus, while Endurance at 5 × 11 = 55 stays well below.
  open(110);
  EXPECT_EQ(screen->vitalityView->valueText->text, "10");
  EXPECT_EQ(screen->vitalityView->parameterValueText->text, "Vitality");
  EXPECT_EQ(screen->totalSoulsCost, 0);
  EXPECT_EQ(screen->soulsCostText->text, "0");
  EXPECT_FALSE(confirmShown());
  // The next price must stay strictly below the souls held: Vitality 11 costs 110.
  EXPECT_FALSE(plusShown(screen->vitalityView.get()));
  EXPECT_TRUE(plusShown(screen->enduranceView.get())) << "Endurance 11 costs 55";
}

TEST_F(LevelUpScreenTest, ARowIsPricedOnItsWholeNewValueAndMinusStopsAtTheStoredValue) {
  open(1000);
  PlayerParameterView* vitality = screen->vitalityView.get();
  plus(vitality);
  plus(vitality);
  EXPECT_EQ(vitality->valueText->text, "12");
  EXPECT_EQ(screen->totalSoulsCost, 120) << "10 × 12 at level 1, not 110 + 120";
  EXPECT_EQ(screen->soulsCostText->text, "120");
  EXPECT_TRUE(confirmShown());
  // Going down reprices the row in the same way: 10 × 11 = 110, not 120 less some step price.
  minus(vitality);
  EXPECT_EQ(screen->totalSoulsCost, 110);
  minus(vitality);
  // This third minus is one more than the two raises: 12, 11, 10 and then still 10. A row back at
  // its stored value adds 0 to the total, not 10 × 10 = 100, and that hides the confirm button
  // again.
  minus(vitality);
  EXPECT_EQ(vitality->parameterValue, 10);
  EXPECT_EQ(screen->totalSoulsCost, 0);
  EXPECT_FALSE(confirmShown());
}

TEST_F(LevelUpScreenTest, EachPlusHidesAsSoonAsItsNextPricePlusTheTotalReachesTheSouls) {
  // Vitality 11 (110) and Endurance 11 (55): total 165. Vitality's next price is 120 and
  // 120 + 165 = 285; Endurance's is 60 and 60 + 165 = 225.
  struct Case {
    int souls;
    bool vitalityPlus, endurancePlus;
  };
  // The comparison is strict. With 286 souls both 285 and 225 are below, with 285 Vitality's 285
  // no longer is, and with 225 Endurance's 225 fails too.
  for (Case c : {Case{286, true, true}, Case{285, false, true}, Case{225, false, false}}) {
    SCOPED_TRACE(c.souls);
    open(c.souls);
    plus(screen->vitalityView.get());
    // Even the poorest case can make this second raise: 55 on top of the 110 already chosen is
    // 165, still below 225.
    plus(screen->enduranceView.get());
    EXPECT_EQ(screen->totalSoulsCost, 165);
    EXPECT_EQ(plusShown(screen->vitalityView.get()), c.vitalityPlus);
    EXPECT_EQ(plusShown(screen->enduranceView.get()), c.endurancePlus);
    EXPECT_TRUE(confirmShown()) << "165 can be paid";
    // Leaving and stepping 60 frames gets rid of this screen before the next case calls open(),
    // which fetches the screen through instance() and must not be handed the old one.
    screen->OnLeaveClick();
    step(60);
  }
}

TEST_F(LevelUpScreenTest, YesPaysOnceGrowsTheMaximaHealsAndGainsLevelsByTheTotalSpent) {
  struct Case {
    const char* name;
    int level;
    int vitality, endurance, resistance;  // stored values; each row is raised by one
    bool raiseVitality, raiseEndurance, raiseResistance;
    int total, levelsGained;
  };
  const Case cases[] = {
      // The new game's example: Vitality 10 → 11 for 110; maxima 85 HP, 73 MP, 75 SP.
      {"new game", 1, 10, 10, 10, true, false, false, 110, 1},
      // Resistance 11 → 12 (84) and Endurance 2 → 3 (15): 99 at level 1 is no level.
      {"99 at level 1", 1, 10, 2, 11, false, true, true, 99, 0},
      // Vitality 10 → 11 (220) and Endurance 2 → 3 (30): 250 at level 2 is one level.
      {"250 at level 2", 2, 10, 2, 10, true, true, false, 250, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // This first load makes the save system available for storing the attributes. They must be
    // stored before open(), because the rows take their starting values from the save.
    loadFloor({herotest::flatGround()});
    save = SaveSystem::instance();
    save->SaveVitality(c.vitality);
    save->SaveEndurance(c.endurance);
    save->SaveResistance(c.resistance);
    open(1000, c.level);
    // The hero is hurt after open(), so that full health at the end can only come from the
    // level-up.
    hero->setHealth(20);
    if (c.raiseVitality) plus(screen->vitalityView.get());
    if (c.raiseEndurance) plus(screen->enduranceView.get());
    if (c.raiseResistance) plus(screen->resistanceView.get());
    // Prices are factor × new value × hero level. For the second case that is 7 × 12 + 5 × 3 = 84
    // + 15 = 99, for the third 10 × 11 × 2 + 5 × 3 × 2 = 220 + 30 = 250.
    ASSERT_EQ(screen->totalSoulsCost, c.total);

    confirm(true);
    // A second "Yes" while the dialog fades out must not pay again.
    if (DialogUI* dialog = world->findObjectOfType<DialogUI>()) dialog->OnPositiveButtonClick();
    // Paying twice would leave 1000 - 2 × total, for example 780 instead of 890 in the first case.
    // The hero and the save are both checked because each holds its own number.
    EXPECT_EQ(hero->soulsNumber, 1000 - c.total);
    EXPECT_EQ(save->LoadHeroSouls(), 1000 - c.total);
    EXPECT_EQ(hero->heroLevel, c.level + c.levelsGained);
    EXPECT_EQ(save->LoadHeroLevel(), c.level + c.levelsGained);
    // The bool adds 1 for a raised row and 0 for the others, so the same line also checks that
    // untouched attributes keep their stored value.
    EXPECT_EQ(save->LoadVitality(), c.vitality + c.raiseVitality);
    EXPECT_EQ(save->LoadEndurance(), c.endurance + c.raiseEndurance);
    EXPECT_EQ(save->LoadResistance(), c.resistance + c.raiseResistance);
    EXPECT_EQ(hero->health, static_cast<float>(hero->initialHealth)) << "healed to the new maximum";
    EXPECT_EQ(save->LoadInitialHp(), hero->initialHealth);
    // Fixed maxima are checked for the first case only. The others just need the health and the
    // saved HP to agree with whatever maximum the hero has.
    if (std::string(c.name) == "new game") {
      EXPECT_EQ(hero->initialHealth, 85);
      EXPECT_EQ(hero->initialMpPoints, 73);
      EXPECT_EQ(hero->initialSpPoints, 75);
      EXPECT_EQ(save->LoadInitialMp(), 73);
      EXPECT_EQ(save->LoadInitialSp(), 75);
    }
    // Waiting for the screen to be gone lets its closing reach the checkpoint, and also keeps the
    // next case from meeting the old screen.
    ASSERT_TRUE(stepUntil([&] { return world->findObjectOfType<LevelUpScreen>() == nullptr; }, 3));
    EXPECT_EQ(closed(), 1) << "the checkpoint hears of the closing once";
  }
}

TEST_F(LevelUpScreenTest, NoClosesWithoutALevelUpAfterSavingTheSoulsAndHearts) {
  open(500);
  // The hearts, like the souls in open(), are set on the hero only. Finding 5 in the save
  // afterwards therefore proves that "No" wrote them, while the raised Vitality stayed on the
  // screen and the save still holds 10.
  hero->setHeartsNumber(5);
  plus(screen->vitalityView.get());
  confirm(false);
  EXPECT_EQ(hero->soulsNumber, 500);
  EXPECT_EQ(save->LoadHeroSouls(), 500);
  EXPECT_EQ(save->LoadHeartsNumber(), 5);
  EXPECT_EQ(save->LoadVitality(), 10);
  EXPECT_EQ(hero->heroLevel, 1);
  EXPECT_EQ(save->LoadHeroLevel(), 1);
  ASSERT_TRUE(stepUntil([&] { return world->findObjectOfType<LevelUpScreen>() == nullptr; }, 3));
  // The extra frames give the dialog time to go too, and would let a second closing notice show up
  // in the count.
  step(30);
  EXPECT_EQ(world->findObjectOfType<DialogUI>(), nullptr) << "the question went with it";
  EXPECT_EQ(closed(), 1);
}

TEST_F(LevelUpScreenTest, AttributesFromADamagedSaveNeitherBreakThePricesNorPaySoulsBack) {
  loadFloor({herotest::flatGround()});
  save = SaveSystem::instance();
  // This is the largest int, so even adding one for the next value would overflow. The price has
  // to stop at 2147483647, which no number of souls exceeds, and so the plus stays hidden.
  save->SaveVitality(2147483647);
  // One raise gives -39, which at level 5 would be priced 5 × -39 × 5 = -975. Subtracting that
  // would add souls, so the cost is held at 0 and, with a total of 0, no confirm button appears.
  save->SaveEndurance(-40);
  open(1000, 5);
  EXPECT_EQ(screen->vitalityView->soulCostFuture, 2147483647) << "beyond any price, held at the largest";
  EXPECT_FALSE(plusShown(screen->vitalityView.get()));
  plus(screen->enduranceView.get());
  EXPECT_EQ(screen->enduranceView->GetSoulsCost(), 0) << "a negative value costs nothing rather than paying back";
  EXPECT_FALSE(confirmShown());
  EXPECT_EQ(hero->soulsNumber, 1000);
}

TEST_F(LevelUpScreenTest, APointerOnAPlusButtonRaisesTheRow) {
  open(1000);
  step(30);  // faded in
  // The point is taken from the button's drawn rectangle rather than written as numbers, so the
  // test survives changes to the layout.
  ek::Vec2 at = screen->strengthView->nextButton->getComponent<ek::Button>()->graphic()->screenRect().center();
  ek::UiSystem* ui = ek::UiSystem::current();
  // Down and Up carry the same pointer id and the same position, which makes them one complete
  // press on one button.
  ui->handlePointer({7, ek::PointerEvent::Phase::Down, at});
  ui->handlePointer({7, ek::PointerEvent::Phase::Up, at});
  step();
  EXPECT_EQ(screen->strengthView->parameterValue, 11);
  EXPECT_EQ(screen->totalSoulsCost, 66) << "6 × 11";
}

}  // namespace
