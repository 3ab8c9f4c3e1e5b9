// The final-boss persistence: plain files in "slot0", apart from the save slots, and the
// hero put back at the recorded position after a scene change.

#include <gtest/gtest.h>

#include "game/persistence/game_persistence_system.h"
#include "game/persistence/save_system.h"
#include "support/bytes.h"
#include "support/reference_files.h"
#include "support/world_fixture.h"

namespace fs = std::filesystem;
using Persistence::FinalBossStateData;
using Persistence::GamePersistenceSystem;

namespace {

class GamePersistenceTest : public ektest::WorldFixture {
 protected:
  // The scene is loaded before the instance is looked up. Its hero carries the "Player" tag
  // because the repositioning test finds it by that tag, and no position is given for it, so that
  // test expects it to start at the origin.
  GamePersistenceTest() {
    loadScene("Room", {{"objects", {{{"name", "Hero"}, {"tag", "Player"}}}}});
    persistence = GamePersistenceSystem::instance();
  }
  std::vector<std::uint8_t> reference(const char* file) { return ektest::referenceBytes(file); }
  GamePersistenceSystem* persistence = nullptr;
};

TEST_F(GamePersistenceTest, RecordsAreWrittenPlainUnderTheirFileNames) {
  ASSERT_NE(persistence, nullptr);
  // Both loads must come back empty before anything is written, so the successful load further
  // down can only be reading what the saves below stored.
  EXPECT_FALSE(persistence->LoadFinalBossState(FinalBossId::MecaSpiderBoss).has_value());
  EXPECT_FALSE(persistence->LoadGame().has_value());

  persistence->SaveFinalBossState({FinalBossId::MecaSpiderBoss, true});
  persistence->SaveGame({12, {3, 4, 0}, 123.25f, 2});
  // The raw bytes are compared with the reference without any unscrambling step, which is what
  // shows that these records are stored plain.
  EXPECT_EQ(ektest::readBytes(saveDir() / "slot0" / "fbsMecaSpiderBoss.data"), reference("final-boss-state-meca-spider-boss.bin"));
  EXPECT_EQ(ektest::readBytes(saveDir() / "slot0" / "game.data"), reference("persistence-game-data.bin"));
  EXPECT_EQ(persistence->LoadFinalBossState(FinalBossId::MecaSpiderBoss), (FinalBossStateData{FinalBossId::MecaSpiderBoss, true}));
  EXPECT_FALSE(persistence->LoadFinalBossState(FinalBossId::None).has_value());

  // One call must remove both the boss record and the game record. The folder itself has to stay,
  // since is_empty throws for a path that does not exist.
  persistence->DeleteGame();
  EXPECT_TRUE(fs::is_empty(saveDir() / "slot0"));
}

TEST_F(GamePersistenceTest, NeverSharesFilesWithTheSaveSlots) {
  // The two folders differ only in the case of their first letter, so these checks need a file
  // system that tells "Slot0" from "slot0".
  SaveSystem::instance()->SaveHeroLevel(4);
  persistence->SaveGame({});
  EXPECT_TRUE(fs::exists(saveDir() / "Slot0" / "000104.dat"));
  EXPECT_FALSE(fs::exists(saveDir() / "slot0" / "000104.dat"));
  EXPECT_FALSE(fs::exists(saveDir() / "Slot0" / "game.data"));
}

TEST_F(GamePersistenceTest, ALoadedRecordPutsTheHeroBackAfterTheNextSceneChange) {
  persistence->SaveGame({5, {3, 4, 0}, 0, 0});
  persistence->OnLoadSceneStart();  // nothing was loaded: no reposition
  stepSeconds(0.2);
  ek::GameObject* hero = world->findWithTag("Player");
  // The 0.2 s stepped above is longer than the 0.1 s delay, so a move started by mistake would
  // already show here.
  EXPECT_EQ(hero->transform().position(), ek::Vec3{});

  ASSERT_TRUE(persistence->LoadGameAndUpdatePlayerPosition().has_value());
  EXPECT_TRUE(persistence->updatePlayerPosition);
  persistence->OnLoadSceneStart();
  // The flag is cleared as the scene change starts, so one load asks for one move only.
  EXPECT_FALSE(persistence->updatePlayerPosition);
  step();
  EXPECT_EQ(hero->transform().position(), ek::Vec3{}) << "waits 0.1 s first";
  stepSeconds(0.15);
  EXPECT_EQ(hero->transform().position(), (ek::Vec3{3, 4, 0}));
}

}  // namespace
