#pragma once
/// The chapter screen: a map of the levels with a hand on the one being announced. On start
/// it types "Chapter" and the chapter's number in Roman numerals, then the level's name,
/// waits a moment and loads the level (by the level's name as a scene name; a level without
/// a scene of that name goes to the main screen). One per chapter scene.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/flow/level_data.h"
#include "game/ui/chapter_hand_indicator.h"
#include "game/ui/text_writer_ui.h"

/// A level's place on the map.
struct LevelPointData {
  ek::Handle<ek::GameObject> transformPoint;
  LevelId levelId = static_cast<LevelId>(0);
  void declareFields(ek::Fields& f) { f("transformPoint", transformPoint)("levelId", levelId); }
};

class LevelScreen : public ek::Component {
  EK_COMPONENT(LevelScreen)

 public:
  /// The level announced.
  LevelId currentLevelId = LevelId::CursedForest;
  std::string music;
  /// Seconds between the written name and the load.
  float delayLoadDuration = 1;
  ek::Handle<HandIndicatorController> handIndicatorController;
  /// The levels on the map, in chapter order.
  std::vector<LevelPointData> levelPoints;
  LevelPointData currentLevelPointData;
  LevelData levelData;
  int chapterNumber = 0;
  ek::Handle<TextWriterUI> chapterText;
  ek::Handle<TextWriterUI> levelNameText;

  /// "II" … "X" for 2 … 10; "I" for any other number.
  static std::string ToRoman(int number);

  void declareFields(ek::Fields& f) override;
  void report(nlohmann::json& entry) const override;
  void start() override;

 private:
  ek::Routine _ShowLevel();
};
