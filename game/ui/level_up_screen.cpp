/*
 * Lets the player choose attribute raises, prices them and applies them once confirmed. ShowScreen
 * copies the hero's level and souls, gives the rows their factors and stored values, and adds up
 * the total; each later change in a row comes back through OnUpdateParameter to add it up again.
 * The confirm button opens a dialog whose answers lead to LevelUp or OnLeaveClick, and both paths
 * end in HideScreen. From then on closing_ turns away further clicks, and the screen is not used
 * again.
 */
#include "game/ui/level_up_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/singleton.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/flow/game_manager.h"
#include "game/localisation/localisation.h"
#include "game/persistence/save_file.h"
#include "game/persistence/save_system.h"
#include "game/player/input/joysticks_ui_controller.h"
#include "game/player/player_controller.h"
#include "game/ui/dialog_ui.h"
#include "game/ui/hud.h"
#include "game/ui/level_up_screen_reporter.h"

namespace {
constexpr const char* kCanvasLayer = "LevelUpUI";
// The confirmation goes over the screen, on its layer.
constexpr int kLevelUpConfirmOrder = 100;
constexpr const char* kLeaveButton = "Cancel";
// Growth of the maxima per attribute point.
constexpr float kHpPerVitality = 0.5f;
constexpr double kMpPerEndurance = 0.2, kMpPerStrength = 0.1;
constexpr double kSpPerEndurance = 0.3, kSpPerStrength = 0.2;

/// Runs one write of the save slot; a failed write is reported and play goes on.
template <class Write>
void store(SaveSystem* save, Write write) {
  // Without a save system the write is skipped. Only SaveFileError is caught here, and since
  // callers wrap each value in its own call, one failed write does not stop the next.
  if (!save) return;
  try {
    write(*save);
  } catch (const SaveFileError& e) {
    save->ReportWriteFailure(e);
  }
}

int valueOf(const ek::Handle<PlayerParameterView>& row) { return row ? row->GetParameterValue() : 0; }

/// A stored maximum grown by `bonus` (already cut toward zero), held inside an int for the
/// values of a damaged save.
int grown(int stored, double bonus) {
  // A double holds every int exactly, so the sum cannot wrap. The clamp has to come before the
  // cast, because converting a double outside the range of int is undefined.
  double sum = static_cast<double>(stored) + bonus;
  return static_cast<int>(std::clamp(sum, static_cast<double>(std::numeric_limits<int>::min()),
                                     static_cast<double>(std::numeric_limits<int>::max())));
}

bool onAndroid() {
  GameManager* manager = GameManager::instance();
  return manager && manager->platformId == PlatformId::Android;
}
}  // namespace

LevelUpScreen* LevelUpScreen::instance() { return ek::singletonInstance<LevelUpScreen>(); }

void LevelUpScreen::declareFields(ek::Fields& f) {
  f("canvasFadeEffect", canvasFadeEffect)("vitalityView", vitalityView)("enduranceView", enduranceView)(
      "strengthView", strengthView)("resistanceView", resistanceView)("parameters", parameters)(
      "soulsCostText", soulsCostText)("heroLevelText", heroLevelText)("playerSoulsText", playerSoulsText)(
      "levelUpButton", levelUpButton)("totalSoulsCost", totalSoulsCost)(
      "heroLevel", heroLevel)("playerSouls", playerSouls)("vitalityCost", vitalityCost)("enduranceCost", enduranceCost)(
      "strengthCost", strengthCost)("resistanceCost", resistanceCost);
}

void LevelUpScreen::report(nlohmann::json& entry) const {
  entry["levelUpScreen"] = {{"totalSoulsCost", totalSoulsCost},
                            {"heroLevel", heroLevel},
                            {"playerSouls", playerSouls},
                            {"levelUpShown", levelUpButton && levelUpButton->activeSelf()},
                            {"closing", closing_}};
}

void LevelUpScreen::awake() {
  if (!canvasFadeEffect) canvasFadeEffect = gameObject().getComponentInChildren<CanvasFadeEffect>(true);
  if (auto* canvas = gameObject().getComponent<ek::Canvas>(); canvas && !canvas->worldCamera) {
    canvas->worldCamera = ek::Camera::main();
    canvas->sortingLayer = kCanvasLayer;
  }
}

bool LevelUpScreen::onMessage(std::string_view name, const ek::MessageArg& /*arg*/) {
  if (name == "OnLevelUpClick") OnLevelUpClick();
  else if (name == "OnLeaveClick") OnLeaveClick();
  else return false;
  return true;
}

void LevelUpScreen::update() {
  ek::Input* input = ek::Input::current();
  if (closing_ || !input || !input->getButtonDown(kLeaveButton)) return;
  // "Cancel" belongs to the confirmation while it is open.
  if (world().findObjectOfType<DialogUI>()) return;
  OnLeaveClick();
}

void LevelUpScreen::ShowScreen() {
  if (CanvasFadeEffect* fade = canvasFadeEffect.get()) {
    fade->Hide();
    fade->FadeIn();
  }
  // The rows read this total when they check their plus buttons during the reset below, before
  // UpdateTotalCost sets it again. An old total would hide buttons that should show.
  totalSoulsCost = 0;
  // Comes before the rows are loaded, because they price themselves with heroLevel and compare
  // with playerSouls.
  CalculateCost();
  UpdateParameterViews();
  if (onAndroid())
    if (JoysticksUIController* controls = JoysticksUIController::existing()) controls->HideControls();
}

void LevelUpScreen::UpdateUI() {
  CalculateCost();
  UpdateParameterViews();
}

// A level below 1 (a damaged save) would make every raise free or pay souls back.
void LevelUpScreen::CalculateCost() {
  PlayerController* hero = PlayerController::instance();
  heroLevel = hero ? std::max(hero->heroLevel, 1) : 1;
  playerSouls = hero ? hero->soulsNumber : 0;
  if (ek::Text* text = heroLevelText.get()) text->text = tr("level_up.level", {std::to_string(heroLevel)});
  if (ek::Text* text = playerSoulsText.get()) text->text = std::to_string(playerSouls);
  // SetFactor prices the row at once from the screen's heroLevel, which is why the level is read
  // first. At level 3 with a vitality of 4, the next raise costs 10 × 3 × 5 = 150 souls.
  if (vitalityView) vitalityView->SetFactor(kVitalityFactor);
  if (enduranceView) enduranceView->SetFactor(kEnduranceFactor);
  if (resistanceView) resistanceView->SetFactor(kResistanceFactor);
  if (strengthView) strengthView->SetFactor(kStrengthFactor);
}

void LevelUpScreen::UpdateParameterViews() {
  // Without a save system the rows keep the values they have, and the total is still added up.
  if (SaveSystem* save = SaveSystem::instance()) {
    if (vitalityView) vitalityView->UpdateView(save->LoadVitality());
    if (strengthView) strengthView->UpdateView(save->LoadStrength());
    if (resistanceView) resistanceView->UpdateView(save->LoadResistance());
    if (enduranceView) enduranceView->UpdateView(save->LoadEndurance());
  }
  UpdateTotalCost();
}

void LevelUpScreen::UpdateTotalCost() {
  // One row's price can reach the largest int, so the sum needs 64 bits before it is capped. Only
  // the rows listed in parameters count, and empty handles are skipped.
  std::int64_t total = 0;
  for (const auto& row : parameters)
    if (row) total += row->GetSoulsCost();
  totalSoulsCost = static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max()));
  if (ek::Text* text = soulsCostText.get()) text->text = std::to_string(totalSoulsCost);
  ek::logInfo("level-up total ", totalSoulsCost, " of ", playerSouls, " souls");
  if (ek::GameObject* button = levelUpButton.get())
    button->setActive(totalSoulsCost > 0 && playerSouls >= totalSoulsCost);
}

void LevelUpScreen::OnLevelUpClick() {
  if (closing_) return;
  DialogUI* dialog = DialogUI::Builder();
  if (!dialog) return;
  if (auto* canvas = dialog->gameObject().getComponent<ek::Canvas>()) {
    canvas->sortingLayer = kCanvasLayer;
    canvas->sortingOrder = kLevelUpConfirmOrder;
  }
  // The answers come later, when the dialog or the screen may already be gone, so the callbacks
  // hold handles and check them at the click.
  ek::Handle<DialogUI> box = dialog;
  ek::Handle<LevelUpScreen> self = this;
  // Each answer acts once: a second click while the dialog fades out finds the screen closing.
  dialog->SetDialogType(DialogType::YesNo)
      ->SetTitle(tr("dialog.level_up.title"))
      ->SetMessage(tr("dialog.level_up.message"))
      ->SetNegativeButton(tr("dialog.no"),
                          [box, self] {
                            if (LevelUpScreen* screen = self.get(); screen && !screen->isClosing())
                              screen->OnLeaveClick();
                            if (DialogUI* d = box.get()) d->HideDialog();
                          })
      ->SetPositiveButton(tr("dialog.yes"), [box, self] {
        if (LevelUpScreen* screen = self.get(); screen && !screen->isClosing()) {
          // The raise is applied before the screen starts to close, while the rows still hold the
          // chosen values.
          screen->LevelUp();
          screen->HideScreen();
        }
        // Stands outside the check above, so the dialog closes even when the screen is gone or
        // already closing.
        if (DialogUI* d = box.get()) d->HideDialog();
      });
  dialog->ShowDialog();
}

void LevelUpScreen::OnLeaveClick() {
  if (closing_) return;
  // Writes the hero's current souls and hearts; raises chosen in the rows are dropped because
  // nothing here reads them.
  SaveSoulsAndHearts();
  HideScreen();
}

void LevelUpScreen::SaveSoulsAndHearts() {
  PlayerController* hero = PlayerController::instance();
  if (!hero) return;
  SaveSystem* save = SaveSystem::instance();
  store(save, [&](SaveSystem& s) { s.SaveHeroSouls(hero->soulsNumber); });
  store(save, [&](SaveSystem& s) { s.SaveHeroHearts(hero->heartsNumber); });
}

void LevelUpScreen::LevelUp() {
  PlayerController* hero = PlayerController::instance();
  SaveSystem* save = SaveSystem::instance();
  if (!hero || !save) return;
  // The confirm button is shown only for a total the hero can pay; check again all the same.
  if (totalSoulsCost <= 0 || hero->soulsNumber < totalSoulsCost) return;
  hero->setSoulsNumber(hero->soulsNumber - totalSoulsCost);

  int v = valueOf(vitalityView), s = valueOf(strengthView), r = valueOf(resistanceView), e = valueOf(enduranceView);
  store(save, [&](SaveSystem& w) { w.SaveVitality(v); });
  store(save, [&](SaveSystem& w) { w.SaveStrength(s); });
  store(save, [&](SaveSystem& w) { w.SaveResistance(r); });
  store(save, [&](SaveSystem& w) { w.SaveEndurance(e); });

  // The whole attribute values are added to the stored maxima at every level-up.
  int hp = grown(save->LoadInitialHp(), std::trunc(static_cast<float>(v) * kHpPerVitality));
  // Endurance and strength are summed before the cut: with 6 and 5, MP gets 1.2 + 0.5 = 1.7, so 1,
  // and SP gets 1.8 + 1.0 = 2.8, so 2.
  int mp = grown(save->LoadInitialMp(), std::trunc(e * kMpPerEndurance + s * kMpPerStrength));
  int sp = grown(save->LoadInitialSp(), std::trunc(e * kSpPerEndurance + s * kSpPerStrength));
  hero->initialHealth = hp;
  hero->initialMpPoints = mp;
  hero->initialSpPoints = sp;
  store(save, [&](SaveSystem& w) { w.SaveInitialHp(hp); });
  store(save, [&](SaveSystem& w) { w.SaveInitialMp(mp); });
  store(save, [&](SaveSystem& w) { w.SaveInitialSp(sp); });
  store(save, [&](SaveSystem& w) { w.SaveHeroHearts(hero->heartsNumber); });

  if (HUD* hud = HUD::instance()) {
    hud->UpdateInitialHealth(static_cast<float>(hp));
    hud->UpdateInitialSpPoints(static_cast<float>(sp));
    hud->UpdateInitialMpPoints(static_cast<float>(mp));
  }
  // The refill uses the maxima just computed: SP through RecoverSp with its speed, health set to
  // the full value directly. MP gets a new maximum but no refill here.
  hero->RecoverSp(static_cast<float>(sp), PlayerController::kSpRefillSpeed);
  hero->setHealth(static_cast<float>(hp));

  // Fractions of a level are dropped. At level 3 a total of 750 gives 750 / 300 = 2.5, so 2
  // levels, while 299 gives none. CalculateCost keeps heroLevel at 1 or more, so the divisor is
  // not zero.
  int gained = static_cast<int>(static_cast<float>(totalSoulsCost) / (static_cast<float>(heroLevel) * kSoulsPerLevel));
  if (gained >= 1) {
    hero->setHeroLevel(heroLevel + gained);
    // Saves the level read back from the hero, so the slot matches what setHeroLevel left there.
    store(save, [&](SaveSystem& w) { w.SaveHeroLevel(hero->heroLevel); });
  }
  // The price was taken from the hero at the start; this puts the reduced souls in the save slot.
  store(save, [&](SaveSystem& w) { w.SaveHeroSouls(hero->soulsNumber); });
}

void LevelUpScreen::HideScreen() {
  if (closing_) return;
  // Set before the fade starts, so a death, a click or a dialog answer during the fade cannot
  // start a second close.
  closing_ = true;
  if (onAndroid())
    if (JoysticksUIController* controls = JoysticksUIController::instance()) controls->ShowControls();
  startRoutine(_HideScreen());
}

ek::Routine LevelUpScreen::_HideScreen() {
  if (CanvasFadeEffect* fade = canvasFadeEffect.get()) {
    fade->stopAllRoutines();  // a fade-in still under way would hold the alpha up
    // Stops the buttons from reacting while the screen fades.
    if (fade->canvasGroup) fade->canvasGroup->interactable = false;
    co_await fade->_FadeOut();
  }
  world().destroy(&gameObject());
  // Sent after the fade and the destroy request, so listeners hear of the close once the fade is
  // over, not when it begins.
  world().broadcast<ILevelUpScreenReporter>([](ILevelUpScreenReporter& r) { r.OnCloseLevelUpScreen(); },
                                            "OnCloseLevelUpScreen");
}
