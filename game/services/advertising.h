#pragma once
/// The game's advertising layer: the few calls the game makes (initialise, a banner at the top,
/// an interstitial, a rewarded video with a completion callback). No advertising network is
/// linked in: every call is recorded (tests and --report read them), and a rewarded video
/// "plays" for `videoSeconds` of game time and then calls back. When the game plays as the
/// phone build (--platform android) a plain placeholder stands in for the banner and the
/// full-screen advertisements; the desktop build draws nothing.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

class Advertising : public ek::Component {
  EK_COMPONENT(Advertising)

 public:
  static constexpr const char* kTemplatePath = "Services/Advertising";
  /// The single instance, found or created from its template; null when the template is
  /// missing.
  static Advertising* instance();

  /// Where a banner goes and how it is sized.
  enum class BannerPosition { Top, Bottom };

  /// Seconds a placeholder interstitial or rewarded video stays up (game time).
  float videoSeconds = 1.5f;
  /// Whether a rewarded video can be shown at all (a network may have none to offer).
  bool rewardedVideoAvailable = true;
  /// What the rewarded video's callback reports: watched to the end, or skipped.
  bool rewardedVideoCompletes = true;
  /// Placeholders shown when playing as the phone build: a strip at the top, and a
  /// full-screen cover for interstitials and videos. Both start switched off.
  ek::Handle<ek::GameObject> bannerPlaceholder;
  ek::Handle<ek::GameObject> fullScreenPlaceholder;

  void declareFields(ek::Fields& f) override;
  void awake() override;
  void report(nlohmann::json& entry) const override;

  void Initialize();
  /// A banner that takes the screen's width.
  void ShowSmartBanner(BannerPosition position);
  void HideBanner();
  void ShowInterstitial();
  bool IsRewardedVideoAvailable() const { return rewardedVideoAvailable; }
  /// Shows a rewarded video; `completed` is called once with whether it was watched. When no
  /// video is available it is called at once with false.
  void ShowRewardedVideo(std::function<void(bool)> completed);

  /// Every call so far, by name ("Initialize", "ShowSmartBanner Top", …), oldest first.
  const std::vector<std::string>& calls() const { return calls_; }
  bool initialized() const { return initialized_; }
  bool bannerShown() const { return bannerShown_; }
  /// True while a placeholder interstitial or video covers the screen.
  bool fullScreenShowing() const { return fullScreenShowing_; }

 private:
  /// Shows or hides a placeholder, on the phone build only.
  void showPlaceholder(const ek::Handle<ek::GameObject>& placeholder, bool shown);
  ek::Routine _PlayFullScreen(std::function<void(bool)> completed);

  std::vector<std::string> calls_;
  bool initialized_ = false;
  bool bannerShown_ = false;
  bool fullScreenShowing_ = false;
};
