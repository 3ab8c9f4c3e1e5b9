#pragma once
/// The title scene's stage: when it begins, it plays the title music, pans the main camera
/// to itself and hands the camera back, and prepares an exit question. Its "OnStartNewGame"
/// covers the screen with the loading overlay and then switches the menu body off.

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/ui/dialog_ui.h"

class MainScreenController : public ek::Component {
  EK_COMPONENT(MainScreenController)

 public:
  ek::Handle<DialogUI> exitDialog;
  /// The menu body: the first child.
  ek::Handle<ek::GameObject> container;
  std::string mainMusic;

  void declareFields(ek::Fields& f) override { f("mainMusic", mainMusic); }
  void report(nlohmann::json& entry) const override;
  void start() override;
  /// "OnStartNewGame", "OnExitGame".
  bool onMessage(std::string_view name, const ek::MessageArg& arg) override;

  void OnStartNewGame();
  void OnExitGame();
  /// True once the camera has arrived and follows normally again.
  bool cameraArrived() const { return cameraArrived_; }

 private:
  ek::Routine _Begin();
  ek::Routine _StartNewGame();
  bool cameraArrived_ = false;
};
