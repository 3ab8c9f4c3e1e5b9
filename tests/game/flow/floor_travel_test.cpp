// The floors as the game runs them: every floor name loads, the hand-made floors are joined
// by their portals, and a hero that walks right from the start of Floor1 ends up walking out
// of Floor2's arrival door with the game back in play.

#include <gtest/gtest.h>

#include <filesystem>

#include "app/game_app.h"
#include "app/report.h"
#include "engine/data/scene_builder.h"
#include "game/flow/game_manager.h"
#include "game/flow/generated_floors.h"
#include "game/flow/scene_id.h"
#include "game/flow/scene_portal.h"
#include "game/player/player_controller.h"
#include "support/world_fixture.h"

namespace {

class FloorsTest : public ektest::WorldFixture {
 protected:
  // Registration comes before any load, because the floors past Floor5 have no scene until then.
  FloorsTest() { RegisterGeneratedFloors(world->data()); }
  std::vector<ScenePortal*> portals() const { return world->findObjectsOfType<ScenePortal>(); }
};

TEST_F(FloorsTest, EveryFloorLoadsWithOneArrivalPortalAndOneExitFurtherRight) {
  // The loop number is cast straight to SceneId, so the enum's values must equal the floor
  // numbers, with Floor1 as 1.
  for (int floor = 1; floor <= ScenePortal::kTopFloor; ++floor) {
    std::string name = ek::enumName(static_cast<SceneId>(floor));
    ASSERT_TRUE(world->sceneExists(name)) << name;
    ASSERT_NO_THROW(world->loadSceneNow(name)) << name;
    std::vector<ScenePortal*> arrivals, exits;
    // A portal with a spawn position counts as an arrival and any other as an exit, so each portal
    // lands in exactly one list.
    for (ScenePortal* p : portals()) (p->HasSpawnPosition() ? arrivals : exits).push_back(p);
    // These stop the test on failure, since the lines below index element 0 of both lists.
    ASSERT_EQ(arrivals.size(), 1u) << name;
    ASSERT_EQ(exits.size(), 1u) << name;
    EXPECT_GT(exits[0]->transform().position().x, arrivals[0]->GetSpawnPosition().x + 10) << name;
    // The top floor has no floor above it, so its exit's target is left unchecked.
    if (floor < ScenePortal::kTopFloor) {
      EXPECT_EQ(static_cast<int>(exits[0]->sceneId), floor + 1) << name;
    }
  }
}

// Two separate calls must give equal JSON, so generation may depend on nothing but the floor
// number. The neighbouring floor shows that the number does matter.
TEST_F(FloorsTest, AGeneratedFloorIsTheSameEveryTimeAndFloorsDiffer) {
  EXPECT_EQ(GenerateFloor(57), GenerateFloor(57));
  EXPECT_NE(GenerateFloor(57), GenerateFloor(58));
}

TEST_F(FloorsTest, HandMadeFloorsKeepTheirOwnScenes) {
  // The fixture has already registered the generated floors. The file recorded for each scene
  // shows that this did not replace Floor1 to Floor5.
  for (int floor = 1; floor <= 5; ++floor) {
    std::string name = ek::enumName(static_cast<SceneId>(floor));
    EXPECT_NE(world->data().sceneDocument(name).file.find("scenes"), std::string::npos) << name;
    EXPECT_EQ(world->data().sceneDocument(name).file.find("inline"), std::string::npos) << name;
  }
  world->loadSceneNow("Floor3");
  EXPECT_NE(world->find("RoomDoor"), nullptr) << "Floor3 has two rooms";
}

// The whole trip as the executable plays it, from a scripted walk to the report.
TEST(FloorTravelTest, WalkingRightFromFloor1EndsBesideFloor2sArrivalPortalInPlay) {
  ek::Log::global().setEchoLevel(ek::LogLevel::Error);
  // The process id keeps test runs at the same time out of each other's saves. The folder is
  // cleared first because an id can be reused.
  std::filesystem::path saveDir = std::filesystem::temp_directory_path() / ("emberkeep-travel-" + std::to_string(::getpid()));
  std::filesystem::remove_all(saveDir);
  AppOptions options;
  options.dataDir = ektest::sourceDir() / "data";
  options.saveDir = saveDir;
  options.headless = true;
  options.inputFile = ektest::sourceDir() / "tests" / "data" / "travel" / "walk_right_floor1.json";
  {
    // The world lives in this inner block so that it is destroyed before its save folder is
    // removed.
    std::unique_ptr<ek::World> world = makeGameWorld(options);
    world->loadSceneNow("Floor1");
    float frameTime = world->project().headlessFrameTime;
    bool sawLoading = false;
    for (int frame = 0; frame < 60 * 20; ++frame) {
      world->runFrame(frameTime);
      GameManager* game = GameManager::instance();
      // Loading is a passing state, gone again by the end of the run, so it is caught frame by
      // frame. Requiring Floor1 to be active still ties it to leaving that floor.
      sawLoading = sawLoading || (game && game->gameState == GameState::Loading && world->activeScene().name() == "Floor1");
    }
    EXPECT_TRUE(sawLoading) << "the exit portal set the loading state";

    nlohmann::json report = worldReport(*world);
    EXPECT_EQ(report["scene"], "Floor2");
    // Both pointers refer into report, which must stay alive and unchanged while they are used.
    const nlohmann::json* heroEntry = nullptr;
    const nlohmann::json* arrivalEntry = nullptr;
    for (const auto& entry : report["objects"]) {
      if (entry["name"] == "Hero") heroEntry = &entry;
      if (entry["name"] == "ArrivalPortal") arrivalEntry = &entry;
    }
    ASSERT_TRUE(heroEntry && arrivalEntry);
    float heroX = (*heroEntry)["position"][0], arrivalX = (*arrivalEntry)["position"][0];
    // Accepts a hero standing 1 to 2 units to the right of the portal; one to its left fails.
    EXPECT_NEAR(heroX - arrivalX, 1.5, 0.5) << "beside the arrival portal";
    EXPECT_EQ(GameManager::instance()->gameState, GameState::InGame);
    EXPECT_TRUE(PlayerController::instance()->isControlable) << "walked out of the door";
  }
  std::filesystem::remove_all(saveDir);
}

}  // namespace
