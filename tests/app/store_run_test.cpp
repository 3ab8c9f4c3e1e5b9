// A scripted player at the Floor2 merchant: buys a potion and a sword with souls, equips the
// sword and looks at the status page, puts the potion in a potion slot from the hero's
// inventory and drinks it in play after a skeleton's blow. The save slot's files show every
// step, and the hero inventory file goes through the save tool and back byte for byte.

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "app/game_app.h"
#include "app/options.h"
#include "support/bytes.h"
#include "support/world_fixture.h"

namespace fs = std::filesystem;

namespace {

int tool(const std::string& arguments) {
  std::string command = (fs::path(EK_BINARY_DIR) / "emberkeep-save").string() + " " + arguments;
  return std::system(command.c_str());
}

class StoreRunTest : public ::testing::Test {
 protected:
  StoreRunTest() {
    ek::Log::global().setEchoLevel(ek::LogLevel::Error);
    dir_ = fs::temp_directory_path() / ("emberkeep-store-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
  }
  ~StoreRunTest() override { fs::remove_all(dir_); }

  /// The script's first `frames` frames on Floor2 from a fresh slot holding 1000 souls.
  nlohmann::json run(int frames) {
    fs::remove_all(save());
    fs::create_directories(save());
    EXPECT_EQ(tool("--save-dir " + save().string() + " set 0 HeroSouls 1000 > /dev/null"), 0);
    fs::path report = dir_ / "report.json";
    AppOptions options = parseOptions({"--headless", "--scene", "Floor2", "--frames", std::to_string(frames), "--data",
                                       (ektest::sourceDir() / "data").string(), "--save-dir", save().string(), "--input",
                                       (ektest::sourceDir() / "tests" / "data" / "store_run.json").string(), "--report",
                                       report.string()});
    EXPECT_EQ(runGame(options), 0);
    return nlohmann::json::parse(std::ifstream(report));
  }
  /// The first object of the report with that name, or carrying that key.
  static nlohmann::json find(const nlohmann::json& report, const std::string& name, const char* key = nullptr) {
    for (const auto& o : report["objects"])
      if (key ? o.contains(key) : o["name"] == name) return key ? o[key] : o;
    return nullptr;
  }
  fs::path save() const { return dir_ / "save"; }
  fs::path dir() const { return dir_; }

 private:
  fs::path dir_;
};

TEST_F(StoreRunTest, BuyEquipSlotAndDrinkFromTheMerchantOnFloor2) {
  // On the status page, after buying and equipping.
  nlohmann::json status = run(620);
  nlohmann::json page = find(status, "PageStatus");
  ASSERT_FALSE(page.is_null()) << "the status page is open";
  EXPECT_EQ(page["animationPosition"]["weapon"], "Blind Punisher");
  nlohmann::json hands = find(status, "", "weaponObjectAnimation");
  EXPECT_EQ(hands["weapon"], "BlindPunisher") << "the new sword in the hero's hand";
  EXPECT_TRUE(hands["weaponDrawn"].get<std::string>().starts_with("art/weapons/Sword.look#BlindPunisher/"))
      << hands << ": drawn in its own colours, and no other sword (the body holds none)";
  EXPECT_TRUE(hands["shieldDrawn"].get<std::string>().starts_with("art/weapons/Shield.look#WoodenShield/")) << hands;
  EXPECT_EQ(find(status, "", "hud")["souls"], "810") << "the HUD shows the souls left";
  EXPECT_EQ(status["gameTime"], run(200)["gameTime"]) << "the game stood still while the store was open";

  // Just before the drink, hurt by the skeleton once the store closed; and at the end.
  float hurt = find(run(858), "Hero")["counters"]["health"].get<float>();
  nlohmann::json r = run(900);
  nlohmann::json hero = find(r, "Hero");
  nlohmann::json inventory = find(r, "", "heroInventory");
  ASSERT_FALSE(hero.is_null());
  EXPECT_LT(hurt, hero["counters"]["initialHealth"].get<float>());
  EXPECT_GT(hero["counters"]["health"].get<float>(), hurt) << "the potion gave health back";
  EXPECT_EQ(hero["counters"]["soulsNumber"], 1000 - 30 - 160) << "a small potion and a Blind Punisher";
  EXPECT_EQ(inventory["primaryWeapon"]["item"], "BlindPunisher");
  EXPECT_TRUE(find(r, "", "weaponObjectAnimation")["weaponDrawn"].get<std::string>().starts_with(
      "art/weapons/Sword.look#BlindPunisher/"))
      << "still in hand in play";
  EXPECT_EQ(inventory["acquired"].size(), 1u) << "the potion left the bag for its slot";
  EXPECT_EQ(inventory["potions"][0]["item"], "Empty") << "and was drunk";
  nlohmann::json firstRow;
  for (const auto& o : r["objects"])
    if (o["name"] == "SlotInGameView" && firstRow.is_null()) firstRow = o["slotView"];
  EXPECT_TRUE(firstRow["isRecovering"]) << "the row shows its cool-down";

  // The slot's files: the souls, the sword's record and the inventory.
  fs::path dump = dir() / "inventory.json";
  ASSERT_EQ(tool("--save-dir " + save().string() + " dump Slot0/000301.dat > " + dump.string()), 0);
  std::string text((std::istreambuf_iterator<char>(std::ifstream(dump).rdbuf())), {});
  EXPECT_NE(text.find("BlindPunisher"), std::string::npos) << text;
  std::vector<std::uint8_t> before = ektest::readBytes(save() / "Slot0" / "000301.dat");
  ASSERT_EQ(tool("--save-dir " + save().string() + " write Slot0/000301.dat < " + dump.string()), 0);
  EXPECT_EQ(ektest::readBytes(save() / "Slot0" / "000301.dat"), before);
  EXPECT_TRUE(fs::exists(save() / "Slot0" / "AA0502.dat")) << "Blind Punisher's own record";
  fs::path souls = dir() / "souls.json";
  ASSERT_EQ(tool("--save-dir " + save().string() + " dump Slot0/000105.dat > " + souls.string()), 0);
  EXPECT_EQ(nlohmann::json::parse(std::ifstream(souls))["records"][0]["members"]["m_value"], 810) << "the souls paid";
}

TEST(StoreLanguageRunTest, TheMerchantsGoodsAreNamedInThePlayersLanguage) {
  ek::Log::global().setEchoLevel(ek::LogLevel::Error);
  struct Case {
    const char* language;
    const char* firstPotion;
  } cases[] = {{"es", "Poción roja pequeña"}, {"he", "שיקוי אדום קטן"}};
  for (const Case& c : cases) {
    fs::path dir = fs::temp_directory_path() / ("emberkeep-store-" + std::string(c.language) + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "save");
    std::ofstream(dir / "save" / "settings.json") << nlohmann::json({{"language", c.language}}).dump();
    fs::path report = dir / "report.json";
    // The same walk to the merchant; by frame 200 the potions page is open.
    AppOptions options = parseOptions({"--headless", "--scene", "Floor2", "--frames", "200", "--data",
                                       (ektest::sourceDir() / "data").string(), "--save-dir", (dir / "save").string(),
                                       "--input", (ektest::sourceDir() / "tests" / "data" / "store_run.json").string(),
                                       "--report", report.string()});
    ASSERT_EQ(runGame(options), 0) << c.language;
    nlohmann::json r = nlohmann::json::parse(std::ifstream(report));
    std::map<std::string, std::string> shown;  // item id -> the name its row shows
    for (const auto& o : r["objects"])
      if (o["name"] == "SlotStoreView" && o["active"] == true) shown[o["slotView"]["item"]] = o["slotView"].value("name", "");
    EXPECT_EQ(shown["RedPotionSmall"], c.firstPotion) << c.language;
    EXPECT_EQ(shown["GreenPotionMedium"], c.language == std::string("es") ? "Poción verde mediana" : "שיקוי ירוק בינוני");
    fs::remove_all(dir);
  }
}

}  // namespace
