/*
 * Finds the announced level among the map's points and derives the rest from that match: its
 * position plus one is the chapter number, and its point is where the hand goes. start() fills the
 * chapter number and the level data before it launches the typing routine, because the routine
 * reads both from the members. A missing writer, hand or loader is skipped and the steps after it
 * still run.
 */
#include "game/ui/chapter_screen.h"

#include <array>

#include "game/audio/audio_manager.h"
#include "game/flow/level_repository.h"
#include "game/flow/scene_helper.h"
#include "game/localisation/level_texts.h"
#include "game/localisation/localisation.h"

std::string LevelScreen::ToRoman(int number) {
  // Slot 0 is a filler so that the number is its own index: 4 reads kNumerals[4], "IV", while 0
  // and 11 fail the range test and give "I".
  static constexpr std::array<const char*, 11> kNumerals = {"I",  "I",   "II",   "III", "IV", "V",
                                                            "VI", "VII", "VIII", "IX",  "X"};
  return number >= 2 && number <= 10 ? kNumerals[static_cast<std::size_t>(number)] : "I";
}

void LevelScreen::declareFields(ek::Fields& f) {
  f("currentLevelId", currentLevelId)("music", music)("delayLoadDuration", delayLoadDuration)(
      "handIndicatorController", handIndicatorController)("levelPoints", levelPoints)("chapterNumber", chapterNumber)(
      "chapterText", chapterText)("levelNameText", levelNameText);
}

void LevelScreen::report(nlohmann::json& entry) const {
  auto shown = [](const ek::Handle<TextWriterUI>& writer) {
    return writer && writer->textUI ? writer->textUI->text : std::string();
  };
  entry["levelScreen"] = {{"chapterNumber", chapterNumber},
                          {"levelName", levelData.levelName},
                          {"chapterText", shown(chapterText)},
                          {"levelNameText", shown(levelNameText)}};
}

void LevelScreen::start() {
  if (AudioManager* audio = AudioManager::instance()) audio->PlayMusic(music);
  std::size_t index = 0;
  while (index < levelPoints.size() && levelPoints[index].levelId != currentLevelId) ++index;
  // A level with no point on the map stops here: nothing is typed and no level is loaded, though
  // the music has been asked for.
  if (index == levelPoints.size()) return;
  currentLevelPointData = levelPoints[index];
  chapterNumber = static_cast<int>(index) + 1;
  levelData = LevelRepository::GetLevelData(currentLevelId);
  if (TextWriterUI* writer = chapterText.get()) writer->ClearText();
  if (TextWriterUI* writer = levelNameText.get()) writer->ClearText();
  if (HandIndicatorController* hand = handIndicatorController.get())
    if (ek::GameObject* point = currentLevelPointData.transformPoint.get()) {
      ek::Vec3 at = point->transform().position();
      hand->UpdatePosition(at.x, at.y, at.z);
    }
  startRoutine(_ShowLevel());
}

ek::Routine LevelScreen::_ShowLevel() {
  const std::string chapter = tr("chapter.title", {ToRoman(chapterNumber)});
  // Awaiting the writer keeps the level's name from starting before the chapter line is finished.
  if (TextWriterUI* writer = chapterText.get()) co_await writer->_WriteText(chapter);
  if (TextWriterUI* writer = levelNameText.get()) co_await writer->_WriteText(LevelNameText(levelData));
  co_await ek::Wait(delayLoadDuration);
  if (SceneHelper* loader = SceneHelper::instance()) loader->LoadScene(levelData.levelId);
}
