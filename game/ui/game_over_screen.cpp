#include "game/ui/game_over_screen.h"

#include "engine/core/singleton.h"
#include "game/audio/audio_manager.h"
#include "game/camera/camera_controller.h"
#include "game/flow/game_manager.h"
#include "game/persistence/save_file.h"
#include "game/persistence/save_system.h"
#include "game/services/advertising.h"

namespace {
// A whole number is drawn from this range (upper bound excluded); above 0 shows a rewarded
// video, otherwise an interstitial: three chances in six each.
constexpr int kAdDrawMin = -2;
constexpr int kAdDrawEnd = 4;
constexpr float kJingleLeadSeconds = 0.3f;
}  // namespace

GameOverScreen* GameOverScreen::instance() { return ek::singletonInstance<GameOverScreen>(); }

void GameOverScreen::declareFields(ek::Fields& f) {
  f("canvasFadeEffect", canvasFadeEffect)("gameOverMusic", gameOverMusic)("active", active);
}

void GameOverScreen::awake() {
  if (!canvasFadeEffect) canvasFadeEffect = gameObject().getComponentInChildren<CanvasFadeEffect>(true);
}

void GameOverScreen::report(nlohmann::json& entry) const { entry["gameOverScreen"] = {{"active", active}}; }

bool GameOverScreen::onMessage(std::string_view name, const ek::MessageArg& /*arg*/) {
  if (name != "RestartGame") return false;
  RestartGame();
  return true;
}

void GameOverScreen::ShowScreen() {
  if (CanvasFadeEffect* fade = canvasFadeEffect.get()) fade->Hide();
  if (SaveSystem* save = SaveSystem::instance()) {
    try {
      save->SaveDeathsNumber(save->LoadDeathsNumber() + 1);
    } catch (const SaveFileError& e) {
      save->ReportWriteFailure(e);
    }
  }

  GameManager* game = GameManager::instance();
  Advertising* ads = Advertising::instance();
  if (ads && !(game && game->noShowAds)) {
    if (world().random().range(kAdDrawMin, kAdDrawEnd) > 0) {
      // The screen appears through the callback. Without a video to show, the package would
      // never call back and the game over would have no restart button: show it at once.
      if (ads->IsRewardedVideoAvailable()) {
        ek::Handle<GameOverScreen> self = this;
        ads->ShowRewardedVideo([self](bool completed) {
          if (GameOverScreen* screen = self.get()) screen->CompleteMethod(completed);
        });
        return;
      }
    } else {
      ads->ShowInterstitial();
    }
  }
  startRoutine(_ShowScreen());
}

void GameOverScreen::CompleteMethod(bool /*completed*/) { startRoutine(_ShowScreen()); }

ek::Routine GameOverScreen::_ShowScreen() {
  if (CameraController* camera = CameraController::instance()) camera->ExplosionEffect();
  if (AudioManager* audio = AudioManager::instance()) {
    audio->StopMusic();
    audio->PlaySfx(gameOverMusic);
  }
  co_await ek::Wait(kJingleLeadSeconds);
  if (CanvasFadeEffect* fade = canvasFadeEffect.get()) co_await fade->_FadeIn();
  active = true;
}

void GameOverScreen::RestartGame() {
  if (!active) return;
  active = false;
  startRoutine(_RestartGame());
}

ek::Routine GameOverScreen::_RestartGame() {
  if (CanvasFadeEffect* fade = canvasFadeEffect.get()) co_await fade->_FadeOut();
  if (GameManager* game = GameManager::instance()) game->RestartGame();
  world().destroy(&gameObject());
}
