// The chapter screen as shipped: the hand bobs on the announced level's place on the map, the
// chapter's number is typed in Roman numerals, then the level's name, and after a pause the
// level is loaded by its name (which no scene has yet, so the main screen comes).

#include <gtest/gtest.h>

#include "game/flow/scene_helper.h"
#include "game/settings/settings_controller.h"
#include "game/ui/chapter_screen.h"
#include "support/world_fixture.h"

namespace {

TEST(ChapterNumeralsTest, TwoToTenAreRomanAndAnyOtherNumberIsI) {
  const std::pair<int, const char*> cases[] = {{1, "I"},   {2, "II"},  {3, "III"}, {4, "IV"}, {5, "V"}, {6, "VI"},
                                               {7, "VII"}, {8, "VIII"}, {9, "IX"},  {10, "X"}, {11, "I"}, {0, "I"}};
  for (auto [number, numeral] : cases) EXPECT_EQ(LevelScreen::ToRoman(number), numeral) << number;
}

class ChapterScreenTest : public ektest::WorldFixture {
 protected:
  /// The shipped chapter scene announcing `level`, before its first frame.
  void open(LevelId level) {
    world->loadSceneNow("ChapterScreen");
    screen = world->findObjectOfType<LevelScreen>();
    ASSERT_NE(screen, nullptr);
    screen->currentLevelId = level;
  }
  std::string chapter() const { return screen->chapterText->gameObject().getComponent<ek::Text>()->text; }
  std::string name() const { return screen->levelNameText->gameObject().getComponent<ek::Text>()->text; }

  LevelScreen* screen = nullptr;
};

TEST_F(ChapterScreenTest, TheChapterAndTheLevelsNameAreTypedThenTheLevelLoads) {
  open(LevelId::TheBridge);
  step();
  EXPECT_EQ(screen->chapterNumber, 4);
  ek::Vec3 hand = screen->handIndicatorController->transform().position();
  ek::Vec3 point = world->find("Point4")->transform().position();
  EXPECT_FLOAT_EQ(hand.x, point.x) << "the hand stands on the level's place";
  EXPECT_FLOAT_EQ(hand.y, point.y);

  stepSeconds(0.1);
  EXPECT_GT(chapter().size(), 0u);
  EXPECT_LT(chapter().size(), std::string("Chapter IV").size()) << "typed one letter at a time";
  EXPECT_TRUE(name().empty());
  ASSERT_TRUE(stepUntil([&] { return name() == "The Bridge"; }, 2));
  EXPECT_EQ(chapter(), "Chapter IV");

  // The picture bobs around the hand.
  ek::GameObject* picture = screen->handIndicatorController->handContainer.get();
  float y = picture->transform().localPosition().y;
  stepSeconds(0.3);
  EXPECT_NE(picture->transform().localPosition().y, y);
  EXPECT_LE(std::fabs(picture->transform().localPosition().y), 0.3f + 1e-4f);

  SceneHelper* loader = SceneHelper::instance();
  ASSERT_TRUE(stepUntil([&] { return world->activeScene().name() == "MainScreen"; }, 5))
      << "no scene is named after the level, so the main screen comes";
  EXPECT_EQ(loader->sceneToLoad, SceneId::MainScreen);
}

TEST_F(ChapterScreenTest, ALevelThatIsNotOnTheMapIsNotAnnounced) {
  open(static_cast<LevelId>(266));
  stepSeconds(3);
  EXPECT_EQ(screen->chapterNumber, 0);
  EXPECT_TRUE(chapter().empty());
  EXPECT_EQ(world->activeScene().name(), "ChapterScreen");
}

TEST_F(ChapterScreenTest, TheChapterAndTheLevelAreNamedInThePlayersLanguage) {
  open(LevelId::TheCave);
  SettingsController::instance()->SetLanguage("es");
  ASSERT_TRUE(stepUntil([&] { return name() == "La Cueva"; }, 3)) << name();
  EXPECT_EQ(chapter(), "Capítulo V");
}

}  // namespace
