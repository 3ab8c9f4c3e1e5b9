// Rewards in the running game: on Floor1 the hero walks back to the chest behind its arrival and strikes it; it
// bursts into souls and hearts, and the souls fly to the hero and add to its count.

#include "support/headless_run.h"

namespace {

TEST(PickUpsRunTest, StrikingTheChestOnFloor1GivesTheHeroItsSouls) {
  nlohmann::json report = ektest::runHeadless("Floor1", "pickups/open_chest.json", 400);
  auto chests = ektest::reportObjects(report, "Chest");
  ASSERT_EQ(chests.size(), 1u);
  EXPECT_TRUE(chests[0]["chest"]["destroyed"]);
  int given = chests[0]["chest"]["given"];
  EXPECT_GE(given, 4) << "at least 70 % of its six rewards";

  auto heroes = ektest::reportObjects(report, "Hero");
  ASSERT_EQ(heroes.size(), 1u);
  int souls = heroes[0]["counters"]["soulsNumber"];
  int soulsLeft = static_cast<int>(ektest::reportObjects(report, "ChestSoul").size());
  int hearts = static_cast<int>(ektest::reportObjects(report, "Heart").size());
  EXPECT_GT(souls, 0) << "the chest's souls reached the hero";
  EXPECT_EQ(souls % 10, 0) << "ten souls each";
  EXPECT_EQ(soulsLeft, 0) << "every soul flew to the hero";
  EXPECT_EQ(souls / 10 + hearts + (heroes[0]["counters"]["heartsNumber"].get<int>() - 3), given)
      << "every reward is a soul absorbed or a heart, lying or taken";
}

}  // namespace
