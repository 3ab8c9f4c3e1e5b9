/*
 * Records each advertising call by name and imitates the adverts with placeholder objects.
 * Interstitials and rewarded videos share one coroutine, _PlayFullScreen, which keeps the
 * full-screen state for a set time and then calls back. The state flags change on every platform;
 * only the placeholders depend on it.
 */
#include "game/services/advertising.h"

#include "engine/core/singleton.h"
#include "game/flow/runtime_platform.h"

Advertising* Advertising::instance() { return ek::singletonInstance<Advertising>(); }

void Advertising::declareFields(ek::Fields& f) {
  f("videoSeconds", videoSeconds)("rewardedVideoAvailable", rewardedVideoAvailable)(
      "rewardedVideoCompletes", rewardedVideoCompletes)("bannerPlaceholder", bannerPlaceholder)(
      "fullScreenPlaceholder", fullScreenPlaceholder);
}

void Advertising::awake() {
  showPlaceholder(bannerPlaceholder, false);
  showPlaceholder(fullScreenPlaceholder, false);
}

// On a platform other than Android the condition is false, so even a request to show switches the
// object off. An unset handle is skipped.
void Advertising::showPlaceholder(const ek::Handle<ek::GameObject>& placeholder, bool shown) {
  if (!placeholder) return;
  // The desktop build carries no advertising network: the stand-ins belong to the phone build.
  placeholder->setActive(shown && CurrentRuntimePlatform(world()) == RuntimePlatform::Android);
}

void Advertising::report(nlohmann::json& entry) const { entry["advertising"] = calls_; }

void Advertising::Initialize() {
  calls_.push_back("Initialize");
  initialized_ = true;
}

void Advertising::ShowSmartBanner(BannerPosition position) {
  calls_.push_back(position == BannerPosition::Top ? "ShowSmartBanner Top" : "ShowSmartBanner Bottom");
  bannerShown_ = true;
  showPlaceholder(bannerPlaceholder, true);
}

void Advertising::HideBanner() {
  calls_.push_back("HideBanner");
  bannerShown_ = false;
  showPlaceholder(bannerPlaceholder, false);
}

void Advertising::ShowInterstitial() {
  calls_.push_back("ShowInterstitial");
  // An interstitial has no result to report, so it passes an empty callback.
  startRoutine(_PlayFullScreen(nullptr));
}

void Advertising::ShowRewardedVideo(std::function<void(bool)> completed) {
  calls_.push_back("ShowRewardedVideo");
  // Refused before any full-screen state changes; the callback runs inside this call, not after a
  // wait.
  if (!rewardedVideoAvailable) {
    if (completed) completed(false);
    return;
  }
  startRoutine(_PlayFullScreen(std::move(completed)));
}

// The callback is taken by value so that the coroutine still owns it after the wait.
ek::Routine Advertising::_PlayFullScreen(std::function<void(bool)> completed) {
  fullScreenShowing_ = true;
  showPlaceholder(fullScreenPlaceholder, true);
  co_await ek::Wait(videoSeconds);
  // State is cleared before the callback runs, so a callback that starts another advert does not
  // have the new state wiped afterwards.
  fullScreenShowing_ = false;
  showPlaceholder(fullScreenPlaceholder, false);
  if (completed) completed(rewardedVideoCompletes);
}
