#include "game/services/advertising.h"

#include "engine/core/singleton.h"

Advertising* Advertising::instance() { return ek::singletonInstance<Advertising>(); }

void Advertising::declareFields(ek::Fields& f) {
  f("videoSeconds", videoSeconds)("rewardedVideoAvailable", rewardedVideoAvailable)(
      "rewardedVideoCompletes", rewardedVideoCompletes);
}

void Advertising::report(nlohmann::json& entry) const { entry["advertising"] = calls_; }

void Advertising::Initialize() {
  calls_.push_back("Initialize");
  initialized_ = true;
}

void Advertising::ShowSmartBanner(BannerPosition position) {
  calls_.push_back(position == BannerPosition::Top ? "ShowSmartBanner Top" : "ShowSmartBanner Bottom");
  bannerShown_ = true;
}

void Advertising::HideBanner() {
  calls_.push_back("HideBanner");
  bannerShown_ = false;
}

void Advertising::ShowInterstitial() {
  calls_.push_back("ShowInterstitial");
  startRoutine(_PlayFullScreen(nullptr));
}

void Advertising::ShowRewardedVideo(std::function<void(bool)> completed) {
  calls_.push_back("ShowRewardedVideo");
  if (!rewardedVideoAvailable) {
    if (completed) completed(false);
    return;
  }
  startRoutine(_PlayFullScreen(std::move(completed)));
}

ek::Routine Advertising::_PlayFullScreen(std::function<void(bool)> completed) {
  fullScreenShowing_ = true;
  co_await ek::Wait(videoSeconds);
  fullScreenShowing_ = false;
  if (completed) completed(rewardedVideoCompletes);
}
