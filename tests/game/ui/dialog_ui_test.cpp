// The shared message box: what each setter shows, the answer callbacks, and hiding.

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"
#include "game/ui/dialog_ui.h"
#include "support/world_fixture.h"

namespace {

// Drives the shared dialog through its builder chain in a scene with just a camera. Setters only
// prepare the dialog, ShowDialog brings it up, and hiding ends in its destruction, so tests that
// hide it follow it through a handle and not the raw pointer.
class DialogUITest : public ektest::WorldFixture {
 protected:
  DialogUITest() {
    loadScene("Screen", {{"objects", {{{"name", "Main Camera"}, {"tag", "MainCamera"}, {"components", {{{"type", "Camera"}}}}}}}});
  }
  // An empty handle counts as not shown. The check covers the parents too, so a button that is
  // active inside a hidden dialog is not shown either.
  static bool shown(const ek::Handle<ek::GameObject>& o) { return o && o->activeInHierarchy(); }
};

TEST_F(DialogUITest, AnswerButtonsShowOnlyWhenSetAfterTheMessage) {
  struct Case {
    const char* name;
    bool positiveFirst;
    bool positiveShown;
  } cases[] = {{"message, then buttons", false, true}, {"buttons, then message", true, false}};
  for (const Case& c : cases) {
    // The second pass expects a hidden dialog again, although the one from the first pass was
    // shown and never hidden.
    DialogUI* dialog = DialogUI::Builder();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isShown()) << "built hidden";
    // Setting the message turns the answer buttons off, so a button set before it stays hidden.
    // Its caption survives, which is why the text "Yes" is expected in both orders.
    if (c.positiveFirst) dialog->SetPositiveButton("Yes", [] {})->SetMessage("Sure?");
    else dialog->SetMessage("Sure?")->SetPositiveButton("Yes", [] {});
    dialog->SetTitle("Level Up")->ShowDialog();
    step();
    EXPECT_EQ(shown(dialog->positiveButton), c.positiveShown) << c.name;
    EXPECT_FALSE(shown(dialog->negativeButton)) << c.name << ": never set";
    EXPECT_EQ(dialog->positiveButtonText->text, "Yes") << c.name;
    EXPECT_EQ(dialog->messageText->text, "Sure?");
    EXPECT_TRUE(dialog->titleText->gameObject().activeInHierarchy()) << c.name;
  }
}

TEST_F(DialogUITest, ASimpleMessageShowsOnlyItsTextAtSeventyPercentAndStaysUntilHiddenByCode) {
  DialogUI* dialog = DialogUI::Builder()->SetMessage("Creating Game")->SetDialogType(DialogType::SimpleMessage);
  dialog->ShowDialog();
  stepSeconds(1);
  EXPECT_TRUE(dialog->isShown());
  EXPECT_EQ(dialog->canvasFadeEffect->alpha(), 1.0f) << "faded in";
  EXPECT_TRUE(dialog->messageText->gameObject().activeInHierarchy());
  // This type overrides the usual parts: no button, not even cancel, and no title may be visible,
  // so only code can end the dialog.
  for (const auto& hidden : {dialog->positiveButton, dialog->negativeButton, dialog->cancelButton})
    EXPECT_FALSE(shown(hidden));
  EXPECT_FALSE(dialog->titleText->gameObject().activeInHierarchy());
  EXPECT_FLOAT_EQ(dialog->dialogContainer->transform().localScale().x, 0.7f);

  // Nothing the player can focus or press is left on it.
  script->press(world->clock().frameCount() + 1, "Submit");
  step(3);
  EXPECT_TRUE(dialog->isShown());

  // The raw pointer must not be used once the dialog is gone. The handle turns false when its
  // object is destroyed, and the wait leaves time for the hiding to finish.
  ek::Handle<DialogUI> handle = dialog;
  dialog->HideDialog();
  stepSeconds(1);
  EXPECT_FALSE(handle) << "a hidden dialog is destroyed";
}

TEST_F(DialogUITest, AnswersRunTheirCallbacksAndCancelWithoutOneHides) {
  int yes = 0, no = 0;
  DialogUI* dialog = DialogUI::Builder();
  dialog->SetMessage("Do you want to exit?")
      ->SetTitle("Exit Game")
      ->SetPositiveButton("Yes", [&] { ++yes; })
      ->SetNegativeButton("No", [&] { ++no; });
  dialog->ShowDialog();
  // The wait lets the dialog come up fully before the scripted presses begin.
  stepSeconds(0.5);

  // The player presses the buttons: Submit focuses the first one, a second Submit clicks it.
  std::uint64_t f = world->clock().frameCount();
  // Each press is released on a frame of its own, so the second Submit counts as a new press and
  // not as one long hold. The six steps run past the last scripted frame, f + 4.
  script->press(f + 1, "Submit");
  script->release(f + 2, "Submit");
  script->press(f + 3, "Submit");
  script->release(f + 4, "Submit");
  step(6);
  EXPECT_EQ(yes, 1);
  EXPECT_EQ(no, 0);
  // The negative button is clicked directly, without moving the focus to it first.
  dialog->negativeButton->getComponent<ek::Button>()->click();
  EXPECT_EQ(no, 1);
  EXPECT_TRUE(dialog->isShown()) << "an answer alone does not hide the dialog";

  ek::Handle<DialogUI> handle = dialog;
  // No cancel callback was set on this dialog, so cancelling falls back to hiding it, and the
  // handle is empty a second later.
  dialog->OnCancelButtonClick();
  stepSeconds(1);
  EXPECT_FALSE(handle);
}

TEST_F(DialogUITest, AnAnswerWithoutACallbackDoesNothing) {
  // Both nullptr and {} give a button with no callback. It still appears and can be clicked, but
  // the click must neither call anything nor hide the dialog.
  DialogUI* dialog = DialogUI::Builder()->SetMessage("Sure?")->SetPositiveButton("Yes", nullptr)->SetNegativeButton("No", {});
  dialog->ShowDialog();
  dialog->positiveButton->getComponent<ek::Button>()->click();
  dialog->negativeButton->getComponent<ek::Button>()->click();
  stepSeconds(1);
  EXPECT_TRUE(dialog->isShown());
}

TEST_F(DialogUITest, CancelWithACallbackLeavesHidingToIt) {
  int cancels = 0;
  DialogUI* dialog = DialogUI::Builder()->SetMessage("Buy?")->SetCancelButton([&] { ++cancels; });
  dialog->ShowDialog();
  dialog->cancelButton->getComponent<ek::Button>()->click();
  // The same wait was enough for a cancelled dialog without a callback to be destroyed. Here it
  // must still be up, so a caller that passes a callback has to call HideDialog itself.
  stepSeconds(1);
  EXPECT_EQ(cancels, 1);
  EXPECT_TRUE(dialog->isShown());
}

}  // namespace
