#pragma once
/// One slot of the slot screen: its name, a summary of the game saved in it (play time,
/// deaths, scene) or "Empty", and the button that creates a game in it or continues it.
///
/// Two rules keep saved games safe: a slot in use asks before a new game wipes it, and an
/// empty slot cannot be pressed when the screen loads games (there is nothing to continue).

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/persistence/save_records.h"
#include "game/persistence/slot_id.h"

class SlotItemUI : public ek::Component {
  EK_COMPONENT(SlotItemUI)

 public:
  // Waits of the two flows, in seconds.
  static constexpr float kCreateWaitSeconds = 1.0f;
  static constexpr float kCreatedWaitSeconds = 2.0f;
  static constexpr float kLoadWaitSeconds = 2.0f;

  SlotId slotId = SlotId::Slot0;
  std::string clickSfx;
  ek::Handle<ek::Text> slotNameText;
  ek::Handle<ek::Text> gameInfoText;
  ek::Handle<ek::Button> selectButton;
  /// The slot's summary; none for a free slot.
  std::optional<GameData> gameData;

  void declareFields(ek::Fields& f) override;
  void report(nlohmann::json& entry) const override;
  /// Reads the slot as soon as the item exists: the screen's mode is applied right after.
  void awake() override;
  /// "SelectItem" (the slot's button).
  bool onMessage(std::string_view name, const ek::MessageArg& arg) override;

  /// Creates a game here in new-game mode (asking first when the slot is in use), else
  /// continues the game saved here.
  void SelectItem();
  /// Writes the summary of `gameData`.
  void PutInfoItem();
  void DisableSlot();

  /// "MM:SS" of a play time in seconds: whole minutes (at least two digits, 61:05 for
  /// 3665 s) and the remaining whole seconds.
  static std::string FormatPlayTime(float seconds);

 private:
  void readSlot();
  ek::Routine CreateGame();
  ek::Routine LoadGame();
  bool chosen_ = false;
};
