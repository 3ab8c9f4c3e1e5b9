// Scene identifiers and the scene names they stand for.

#include <gtest/gtest.h>

#include "game/flow/scene_id.h"

namespace {

TEST(SceneIdTest, EveryIdentifierNamesItsScene) {
  EXPECT_EQ(ek::enumName(SceneId::MainScreen), "MainScreen");
  EXPECT_EQ(ek::enumName(SceneId::Floor1), "Floor1");
  EXPECT_EQ(ek::enumName(SceneId::Floor12), "Floor12");
  EXPECT_EQ(ek::enumName(SceneId::Floor243), "Floor243");
  // No gaps: every value from 0 to 243 has the name of its number and parses back.
  for (int value = 0; value <= 243; ++value) {
    auto id = static_cast<SceneId>(value);
    std::string name = ek::enumName(id);
    EXPECT_EQ(name, value == 0 ? "MainScreen" : "Floor" + std::to_string(value));
    EXPECT_EQ(ek::enumFromName<SceneId>(name), id) << name;
  }
  EXPECT_EQ(ekEnumNames(SceneId{}).size(), 244u);
}

TEST(SceneIdTest, NamesThatAreNoSceneDoNotParse) {
  for (const char* name : {"", "Floor0", "Floor244", "floor1", "Floor01", "Floor1 ", "CursedForest", "Sandbox"})
    EXPECT_FALSE(ek::enumFromName<SceneId>(name).has_value()) << '"' << name << '"';
}

}  // namespace
