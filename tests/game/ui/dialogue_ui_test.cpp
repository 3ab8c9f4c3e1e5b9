// The hero's speech bubble: lines typed out over the hero after a door, a term
// nobody wrote ending silently, the bubble surviving a reload of its own scene,
// and the death remarks in turn.

#include "game/ui/dialogue_ui.h"

#include <gtest/gtest.h>

#include "game/flow/scene_helper.h"
#include "game/localisation/localisation.h"
#include "game/settings/settings_controller.h"
#include "support/world_fixture.h"

namespace {

// Drives the hero's speech bubble in a simulated world and reads back its text, opacity and
// position in the list of lines. Scenes are built as JSON from lists of terms, a broadcast door
// exit starts the talk, and stepped time lets pauses, typing and fades run before anything is
// checked. The checks depend on that order: load, one step, door, then a measured wait. Reload
// tests go through the scene loader's announcement as well, because the bubble has to outlive one
// scene change and end with another.
nlohmann::json lines(std::initializer_list<const char*> terms) {
  nlohmann::json out = nlohmann::json::array();
  for (const char* t : terms) out.push_back({{"dialogueId", t}, {"duration", 1}});
  return out;
}

nlohmann::json floorScene(const nlohmann::json& first, const nlohmann::json& dead = nlohmann::json::array()) {
  return {{"objects",
           {{{"name", "Main Camera"},
             {"tag", "MainCamera"},
             {"position", {0, 0, -10}},
             {"components", {{{"type", "Camera"}}}}},
            {{"name", "Hero"}, {"tag", "Player"}, {"position", {3, 1}}},
            {{"name", "DialogueUI"},
             {"template", "UI/Dialogs/DialogueUI"},
             {"fields", {{"DialogueUI", {{"firstDialogues", first}, {"deadDialogues", dead}}}}}}}}};
}

class DialogueUITest : public ektest::WorldFixture {
 protected:
  DialogueUI* bubble() { return world->findObjectOfType<DialogueUI>(); }
  std::string shown() { return bubble()->dialogueTextUI->text; }
  float alpha() { return bubble()->canvasFadeEffect->alpha(); }
  // Nothing is said until this broadcast goes out, so a test calls it once the scene has had a
  // step and measures its waits from here.
  void exitDoor() {
    world->broadcast<IPlayerStateReporter>([](IPlayerStateReporter& r) { r.OnExitDoor(); });
  }
  /// Loads `name` as the scene loader does: the change is announced, then the
  /// scene replaced.
  void reload(const std::string& name) {
    // The destination is set before the start is reported, so a listener can already tell a reload
    // of the same scene from a move to another.
    SceneHelper::instance()->sceneToLoad = SceneHelper::GetSceneIdFromName(name);
    SceneHelper::instance()->ReportStartLoad();
    auto load = world->loadSceneAsync(name);
    while (!load->isDone) step();
    // One more frame after the load is done, so the new scene's objects have run before the caller
    // counts bubbles.
    step();
  }
};

TEST_F(DialogueUITest, LinesAreTypedOverTheHeroOneAfterAnotherThenTheBubbleFades) {
  loadScene("Floor2", floorScene(lines({"hero.floor2.1", "hero.floor2.2"})));
  const std::string first = "Another floor. Something moves in the dark.";
  step();
  EXPECT_EQ(alpha(), 0) << "hidden until the hero comes out of a door";

  exitDoor();
  stepSeconds(0.9);
  EXPECT_EQ(shown(), "") << "a second's pause first";
  // The 0.1 s completes the opening second, then ten letter intervals of 0.0334 s pass. About ten
  // letters are due; the check accepts eight or more, to allow for frame rounding.
  stepSeconds(0.1 + 10 * 0.0334);
  std::string typed = shown();
  EXPECT_GE(typed.size(), 8u);
  EXPECT_LT(typed.size(), first.size()) << "typed letter by letter";
  EXPECT_EQ(first.substr(0, typed.size()), typed);
  EXPECT_GT(alpha(), 0);

  // Over the hero's head, and following it.
  ek::GameObject* hero = world->findWithTag("Player");
  EXPECT_EQ(bubble()->bubble->target.get(), hero);
  EXPECT_FLOAT_EQ(bubble()->bubble->offset.y, DialogueUI::kAboveHero);

  // The line has 43 characters, so this waits about 1.46 s. Some ten are typed already and the
  // rest need about 1.1 s, which ends the wait while the line is still standing.
  stepSeconds(first.size() * 0.034);
  EXPECT_EQ(shown(), first);
  stepSeconds(1 + 1 + 0.5);
  EXPECT_EQ(shown().substr(0, 4), "Keep") << "the next line follows by itself";
  stepSeconds(4);
  EXPECT_EQ(shown(), "Keep the sword high.");
  EXPECT_EQ(alpha(), 0) << "faded out after the last line";
  // The index counts lines begun, not lines finished, so 2 means both were taken from the list.
  EXPECT_EQ(bubble()->currentIndex, 2);
}

TEST_F(DialogueUITest, ATermNoCatalogueHasEndsTheLineSilently) {
  // A missing term still uses up its place, hence index 1, and it also stops the talk, so the
  // valid second term must stay unsaid. An empty list leaves the index at 0.
  struct Case {
    const char* name;
    nlohmann::json first;
    int index;
  } cases[] = {{"missing term", lines({"hero.no_such_line", "hero.floor2.2"}), 1}, {"no lines at all", lines({}), 0}};
  for (const Case& c : cases) {
    loadScene("Floor2", floorScene(c.first));
    step();
    exitDoor();
    // Long enough for a second line to have been typed. The text stays in place after a fade, so a
    // line wrongly said would still show up in the check below.
    stepSeconds(8);
    EXPECT_EQ(shown(), "") << c.name;
    EXPECT_EQ(alpha(), 0) << c.name << ": no empty bubble";
    EXPECT_EQ(bubble()->currentIndex, c.index) << c.name << ": and no next line";
  }
}

TEST_F(DialogueUITest, ARightToLeftLineIsTypedInWholeLettersInReadingOrder) {
  loadScene("Floor2", floorScene(lines({"hero.floor2.2"})));
  // The language changes before the door exit, so the talk starts in Hebrew. The assertion on the
  // term stops the test early if the catalogue gives another text.
  SettingsController::instance()->SetLanguage("he");
  const std::string line = Localisation::Term("hero.floor2.2");
  ASSERT_EQ(line, "החרב למעלה.");
  step();
  exitDoor();
  stepSeconds(1 + 3 * 0.0334);
  std::string typed = shown();
  ASSERT_FALSE(typed.empty());
  EXPECT_EQ(line.substr(0, typed.size()), typed) << "the first letters read first";
  // The count is even only within the first word: its four letters take 8 bytes, and the one-byte
  // space after it would make 9. The wait above stops at about three letters, 6 bytes, so a longer
  // wait would break this check.
  EXPECT_EQ(typed.size() % 2, 0u) << "Hebrew letters are two bytes each: never half a letter";
  stepSeconds(1);
  EXPECT_EQ(shown(), line);
}

TEST_F(DialogueUITest, TheBubbleSurvivesAReloadOfItsSceneButNotALoadOfAnother) {
  world->data().addScene("Floor2", floorScene(lines({"hero.floor2.1", "hero.floor2.2"}), lines({"hero.dead.1"})));
  world->data().addScene("Floor3", {{"objects", nlohmann::json::array()}});
  world->loadSceneNow("Floor2");
  step();
  exitDoor();
  // One second of pause and 43 letters at 0.0334 s make about 2.4 s, so at 3 s the first line is
  // still standing and the index is 1.
  stepSeconds(3);
  // A handle turns false once its object is destroyed, which lets the test ask whether this very
  // bubble is alive after each load.
  ek::Handle<DialogueUI> kept = bubble();
  ASSERT_EQ(kept->currentIndex, 1);
  world->broadcast<IPlayerStateReporter>([](IPlayerStateReporter& r) { r.OnPlayerDead(); });

  reload("Floor2");
  ASSERT_TRUE(kept) << "the same bubble lives on";
  EXPECT_EQ(world->findObjectsOfType<DialogueUI>().size(), 1u) << "the scene's fresh copy removed itself";
  EXPECT_EQ(DialogueUI::instance(), kept.get());
  EXPECT_EQ(kept->currentIndex, 1) << "its place in the lines is kept";
  EXPECT_TRUE(kept->playerDead);

  // Back out of a door after the death: a remark, or nothing, but never the
  // next first line.
  exitDoor();
  // Whether a remark is made is left to chance, so the wait is long enough for one to be typed,
  // stay and fade. The checks hold for both outcomes.
  stepSeconds(6);
  EXPECT_EQ(kept->currentIndex, 1);
  EXPECT_EQ(kept->canvasFadeEffect->alpha(), 0) << "a remark goes once it has stayed its time";

  reload("Floor3");
  EXPECT_FALSE(kept) << "another scene ends it";
  EXPECT_EQ(DialogueUI::instance(), nullptr);
}

TEST_F(DialogueUITest, DeathRemarksAreSaidInTurnAndStartOverAfterADeathWithNothingSaid) {
  loadScene("Floor2", floorScene(lines({}), lines({"hero.dead.1", "hero.dead.2", "hero.dead.3"})));
  step();
  DialogueUI* ui = bubble();
  auto saidCount = [ui] {
    int n = 0;
    for (const DialogueData& d : ui->deadDialogues) n += d.Said();
    return n;
  };
  // Each death draws; one in four draws makes the remark. Follow the said marks
  // through the draws that did something.
  std::vector<int> seen;
  int draws = 0;
  // Records the number of said marks whenever it changes. After 1, 2, 3 the next effective draw
  // finds nothing left and clears the marks, which gives the 0. At one draw in four, six changes
  // take about 24 draws, so 400 is a generous limit that still ends the loop.
  for (int previous = 0; seen.size() < 6 && draws < 400; ++draws) {
    ui->ShowPlayerDeadDialogue();
    if (int now = saidCount(); now != previous) seen.push_back(previous = now);
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 0, 1, 2}));
  // Exactly 6 would mean that no draw was without effect, a chance of one in 4096 at one in four.
  EXPECT_GT(draws, 6) << "not every death brings a remark";
}

}  // namespace
