#include "game/localisation/localisation.h"
#include "game/ui/hud.h"

#include <nlohmann/json.hpp>

#include "engine/animation/animator.h"
#include "engine/core/singleton.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_element.h"
#include "game/flow/game_manager.h"
#include "game/persistence/save_file.h"
#include "game/persistence/save_system.h"

namespace {
void setBarMaximum(StatusBarUI* bar, float max, bool growFrame) {
  if (!bar) return;
  bar->SetInitialPoints(max);
  if (growFrame) bar->UpdateBarContainerScale(max);
}
void showOnBar(StatusBarUI* bar, float value) {
  if (bar) bar->UpdateBarScale(value);
}
void setText(ek::Text* text, std::string value) {
  if (text) text->text = std::move(value);
}
void playState(ek::Text* text, const char* state) {
  if (!text) return;
  if (auto* animator = text->gameObject().getComponent<ek::Animator>()) animator->play(state);
}
}  // namespace

HUD* HUD::instance() { return ek::singletonInstance<HUD>(); }

HUD* HUD::existing() { return ek::World::current().findObjectOfType<HUD>(); }

void HUD::declareFields(ek::Fields& f) {
  f("powerUpsImages", powerUpsImages)("timePlaying", timePlaying)("levelText", levelText)(
      "heroLevelText", heroLevelText)("soulsNumberText", soulsNumberText)("heartsNumberText", heartsNumberText)(
      "infoText", infoText)("healthBar", healthBar)("spBar", spBar)("mpBar", mpBar)("canIncreaseBars", canIncreaseBars)(
      "bannerMargin", bannerMargin);
}

void HUD::report(nlohmann::json& entry) const {
  auto text = [](const ek::Handle<ek::Text>& t) { return t ? t->text : std::string(); };
  auto amount = [](const ek::Handle<StatusBarUI>& b) { return b ? b->amount : 0.0f; };
  int shownIcon = -1;
  for (std::size_t i = 0; i < powerUpsImages.size(); ++i)
    if (powerUpsImages[i] && powerUpsImages[i]->gameObject().activeSelf()) shownIcon = static_cast<int>(i);
  entry["hud"] = {{"timePlaying", timePlaying},
                  {"health", amount(healthBar)},
                  {"sp", amount(spBar)},
                  {"mp", amount(mpBar)},
                  {"heroLevel", text(heroLevelText)},
                  {"hearts", text(heartsNumberText)},
                  {"souls", text(soulsNumberText)},
                  {"levelText", text(levelText)},
                  {"powerUpIcon", shownIcon}};
}

void HUD::awake() {
  if (ek::claimSingleton(this)) UpdateMainCamera();
}

void HUD::UpdateMainCamera() {
  ek::Canvas* canvas = gameObject().getComponentInChildren<ek::Canvas>(true);
  if (!canvas || canvas->worldCamera) return;
  canvas->worldCamera = ek::Camera::main();
  canvas->sortingLayer = "UI";
}

void HUD::update() {
  GameManager* game = GameManager::instance();
  if (game && game->InGameState()) timePlaying += world().clock().deltaTime();
  // The phone build shows the advertising banner across the top of the screen unless ads are
  // off; the HUD steps down below it so the bars stay in sight.
  bool banner = game && game->GetPlatformId() == PlatformId::Android && !game->NoShowADS();
  keepClearOfTheBanner(banner ? bannerMargin : 0);
}

void HUD::keepClearOfTheBanner(float margin) {
  if (margin == bannerShift_) return;
  shiftTopParts(transform(), margin - bannerShift_);
  bannerShift_ = margin;
}

void HUD::shiftTopParts(ek::Transform& parent, float down) {
  for (ek::Transform* child : parent.children()) {
    auto* element = child->gameObject().getComponent<ek::UiElement>();
    if (!element) continue;
    if (element->stretch) {
      shiftTopParts(*child, down);  // a full-screen group: its own parts hang from the screen's edges
    } else if (element->anchor.y >= 1) {
      ek::Vec3 at = child->localPosition();
      at.y -= down;
      child->setLocalPosition(at);
    }
  }
}

void HUD::UpdateInitialHealth(float max) { setBarMaximum(healthBar.get(), max, canIncreaseBars); }
void HUD::UpdateInitialSpPoints(float max) { setBarMaximum(spBar.get(), max, canIncreaseBars); }
void HUD::UpdateInitialMpPoints(float max) { setBarMaximum(mpBar.get(), max, canIncreaseBars); }

void HUD::UpdateHealth(float value) {
  health = value;
  showOnBar(healthBar.get(), value);
}
void HUD::UpdateSpPoints(float value) { showOnBar(spBar.get(), value); }
void HUD::UpdateMpPoints(float value) { showOnBar(mpBar.get(), value); }

void HUD::UpdatePowerUpAmount(float amount) {
  powerUpsAmount = amount;
  showOnBar(mpBar.get(), amount * kPointsPerPowerUpCharge);
  if (amount <= 0) hidePowerUpIcons();
}

void HUD::UpdatePowerUpId(int powerUpId) {
  hidePowerUpIcons();
  if (powerUpId < 0 || powerUpId >= static_cast<int>(powerUpsImages.size())) return;
  if (ek::Image* icon = powerUpsImages[static_cast<std::size_t>(powerUpId)].get()) icon->gameObject().setActive(true);
}

void HUD::hidePowerUpIcons() {
  for (auto& icon : powerUpsImages)
    if (icon) icon->gameObject().setActive(false);
}

void HUD::UpdateHeroLevel(int heroLevel) { setText(heroLevelText.get(), tr("hud.level", {std::to_string(heroLevel)})); }
void HUD::UpdateHeartsNumber(int hearths) { setText(heartsNumberText.get(), "x" + std::to_string(hearths)); }
void HUD::UpdateSoulsNumber(int soulsNumber) { setText(soulsNumberText.get(), std::to_string(soulsNumber)); }

ek::Routine HUD::_ShowLevelText(std::string text) {
  playState(levelText.get(), "FadeIn");
  setText(levelText.get(), std::move(text));
  co_await ek::Wait(kLevelTextSeconds);
  playState(levelText.get(), "FadeOut");
}

void HUD::AppendText(const std::string& text) {
  if (ek::Text* info = infoText.get()) info->text += text;
}

void HUD::OnLoadSceneStart() {
  SaveSystem* save = SaveSystem::instance();
  if (!save) return;
  // A HUD that never read the slot (its floor was not reached through a load) takes the slot's
  // time first, so that it never stores a younger game over the saved one.
  takeSavedPlayTime(*save);
  try {
    save->SaveTimePlaying(timePlaying);
  } catch (const SaveFileError& e) {
    save->ReportWriteFailure(e);
  }
}

void HUD::OnNewSceneLoaded() {
  if (SaveSystem* save = SaveSystem::instance()) takeSavedPlayTime(*save);
}

void HUD::takeSavedPlayTime(SaveSystem& save) {
  // Once per run. The HUD is created with the hero, while the first floor loads, and a game
  // started from the title is in the in-game state then: the counter has already run a few
  // frames when the load is announced. The saved time is therefore added rather than taken
  // only while the counter is exactly 0, which would start every session from nothing.
  if (playTimeRead_) return;
  playTimeRead_ = true;
  timePlaying += save.LoadTimePlaying();
}
