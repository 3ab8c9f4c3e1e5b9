/*
 * Runs one use-or-cancel question for an inventory row. ShowDialogue() keeps a handle to the row,
 * places the panel and fades in; a click is passed back to that row through its reporter
 * interface, then the pop-up fades out and is destroyed. Once hiding has begun, hiding_ makes
 * further clicks and hide calls do nothing, so a second click can't send a second answer.
 */
#include "game/ui/dialogue_item.h"

#include "engine/core/singleton.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/audio/sfx.h"

namespace {
// Pixels between the row's right edge and the panel.
constexpr float kPanelGap = 8;
}  // namespace

DialogueItem* DialogueItem::instance() { return ek::singletonInstance<DialogueItem>(); }
DialogueItem* DialogueItem::existing() { return ek::registeredSingleton<DialogueItem>(); }

void DialogueItem::declareFields(ek::Fields& f) {
  f("openSfx", openSfx)("canvasFadeEffect", canvasFadeEffect)("panel", panel)("shade", shade);
}

void DialogueItem::awake() {
  ek::claimSingleton(this);
  if (!canvasFadeEffect) canvasFadeEffect = gameObject().getComponentInChildren<CanvasFadeEffect>(true);
}

bool DialogueItem::onMessage(std::string_view name, const ek::MessageArg& /*arg*/) {
  if (name == "OnUseClick") OnUseClick();
  else if (name == "OnCancelClick") OnCancelClick();
  else return false;
  return true;
}

void DialogueItem::ShowDialogue(const ek::UiElement& parent, ek::Component& reporter) {
  PlaySfx(openSfx);
  reporter_ = &reporter;
  if (ek::UiElement* box = panel.get(); box && shade) {
    // Beside the row, kept on screen: local positions count from the screen's centre, y up.
    ek::ScreenRect screen = shade->screenRect();
    ek::ScreenRect row = parent.screenRect();
    ek::Vec2 size = box->size;
    // On an 800 by 600 screen, a row ending at x 600 and a panel 200 wide want 600 + 8 + 100 =
    // 708, which is cut to 700 so the panel's right edge stays on screen; the local x is then 700
    // - 400 = 300.
    float x = std::min(row.x + row.w + kPanelGap + size.x / 2, screen.w - size.x / 2);
    float y = std::clamp(row.y + row.h / 2, size.y / 2, screen.h - size.y / 2);
    box->transform().setLocalPosition({x - screen.w / 2, screen.h / 2 - y, 0});
  }
  if (CanvasFadeEffect* fade = canvasFadeEffect.get()) {
    fade->Hide();
    fade->FadeIn();
  }
}

// The cast goes sideways from the component to the interface and gives null when the component
// doesn't implement it; the click then only closes the pop-up.
IDialogueItemReporter* DialogueItem::reporter() const { return dynamic_cast<IDialogueItemReporter*>(reporter_.get()); }

void DialogueItem::OnUseClick() {
  if (hiding_) return;
  if (IDialogueItemReporter* row = reporter()) row->OnUseClick();
  HideDialogue();
}

void DialogueItem::OnCancelClick() {
  if (hiding_) return;
  if (IDialogueItemReporter* row = reporter()) row->OnCancelClick();
  HideDialogue();
}

void DialogueItem::HideDialogue() {
  if (hiding_) return;
  hiding_ = true;
  startRoutine(_HideDialogue());
}

ek::Routine DialogueItem::_HideDialogue() {
  if (CanvasFadeEffect* fade = canvasFadeEffect.get()) {
    if (fade->canvasGroup) fade->canvasGroup->interactable = false;
    co_await fade->_FadeOut();
  }
  world().destroy(&gameObject());
}
