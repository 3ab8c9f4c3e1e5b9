#pragma once
// A tab of the inventory overlay. Exactly one tab is active and shows its page; clicking
// another starts a switch (the old page fades out, the new one fades in and fills itself),
// and clicks are ignored until the new page is shown.

#include <string>

#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/inventory_screen.h"

class InventoryButtonReporter {
 public:
  virtual ~InventoryButtonReporter() = default;
  virtual void OnClickedButton() = 0;
};

class InventoryButton : public ek::Component, public InventoryButtonReporter {
  EK_COMPONENT(InventoryButton)
 public:
  /// The overlay's title, and the term of what this tab puts there ("inventory.potions").
  ek::Handle<ek::Text> titleScreen;
  std::string titleText;
  ek::Handle<ek::Image> iconImage;
  bool isActive = false;
  ek::Color activeColor = ek::Color::white();
  ek::Color inactiveColor{0.5f, 0.5f, 0.5f, 1};
  ek::Handle<InventoryScreen> storeScreen;
  std::string clickButtonSfx;
  /// Set on the clicked tab while the switch runs.
  bool clickedButton = false;

  /// Shared by every tab: the last tab clicked, and whether a switch is running.
  static ek::Handle<InventoryButton> activeButton;
  static bool changingScreen;

  void OnClick();
  void OnClickedButton() override;
  void UpdateImage();

  void declareFields(ek::Fields& f) override;
  void start() override;
  bool onMessage(std::string_view name, const ek::MessageArg& arg) override;
  void report(nlohmann::json& entry) const override;

 private:
  ek::Routine switchScreen();
};
