// ScenePortal: labels and destinations from the floor, the exit trigger and its guards, the
// exit sequence into the next floor and the arrival sequence.

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/ui/text.h"
#include "game/effects/sprite_fade_effect.h"
#include "game/flow/generated_floors.h"
#include "game/flow/scene_helper.h"
#include "game/flow/state_reporters.h"
#include "game/flow/travel_fixture.h"

namespace {

using traveltest::json;

// The tests put a real hero on a small floor between two portals and check what the portals show,
// when the exit opens and what the door sequences do to the hero. loadPortals() builds the floor
// through the travel fixture, which also sets the game to InGame and lets the hero settle, so a
// test can begin with input or a guard at once. Most tests then step the clock and read the
// portal's openDoor, the game state and the hero's control flags, which together show how far a
// passage has come.
class ScenePortalTest : public traveltest::TravelFixture {
 protected:
  /// Arrival portal at x = 0, exit portal at x = 12; the hero a little left of the exit.
  void loadPortals(const std::string& sceneName, float heroX = 8) {
    loadTravelFloor(sceneName, {FloorLayout::ArrivalPortal(0), FloorLayout::ExitPortal(12)}, {heroX, 1});
  }
  // The axis stays pressed until it is set back to 0, so a test that walks the hero must also stop
  // it.
  void walkRight() { axis("Horizontal", 1); }
  std::string shown(const ScenePortal* p) const { return p->floorText ? p->floorText->text : "(no text)"; }
};

TEST_F(ScenePortalTest, LabelsAndDestinationsFollowTheFloorThePortalIsOn) {
  struct Case {
    const char* scene;
    const char* arrivalLabel;
    SceneId arrivalLeadsTo;
    const char* exitLabel;
    SceneId exitLeadsTo;
  };
  // An arrival portal names the floor below and an exit the floor above: on Floor5 that gives 4
  // and 6. Where there is no such floor, below Floor1, above Floor243 or off the floors
  // altogether, the label is "-" and the target MainScreen.
  const Case cases[] = {
      {"Floor1", "-", SceneId::MainScreen, "Floor 2", SceneId::Floor2},
      {"Floor5", "Floor 4", SceneId::Floor4, "Floor 6", SceneId::Floor6},
      {"Floor243", "Floor 242", SceneId::Floor242, "-", SceneId::MainScreen},
      {"MainScreen", "-", SceneId::MainScreen, "-", SceneId::MainScreen},
  };
  for (const Case& c : cases) {
    // Loaded without ground, hero or game manager, as labels and targets are settled from the
    // scene name alone.
    loadScene(c.scene, {{"objects", {FloorLayout::ArrivalPortal(0), FloorLayout::ExitPortal(12)}}});
    ScenePortal* arrival = portal("ArrivalPortal");
    ScenePortal* exit = portal("ExitPortal");
    ASSERT_TRUE(arrival && exit) << c.scene;
    EXPECT_TRUE(arrival->HasSpawnPosition());
    EXPECT_FALSE(exit->HasSpawnPosition());
    EXPECT_EQ(shown(arrival), c.arrivalLabel) << c.scene;
    EXPECT_EQ(arrival->sceneId, c.arrivalLeadsTo) << c.scene;
    EXPECT_EQ(shown(exit), c.exitLabel) << c.scene;
    EXPECT_EQ(exit->sceneId, c.exitLeadsTo) << c.scene;
  }
}

TEST_F(ScenePortalTest, WalkingIntoTheExitOnFloor5TakesTheHeroToFloor6) {
  // Supplies the Floor6 that the exit leads to. Floor5 itself is the small floor built by
  // loadPortals().
  RegisterGeneratedFloors(world->data());
  loadPortals("Floor5");
  ScenePortal* exit = portal("ExitPortal");
  walkRight();
  stepUntil([&] { return exit->openDoor; }, 3);
  ASSERT_TRUE(exit->openDoor);
  axis("Horizontal", 0);  // or the hero walks on through Floor6 as well
  EXPECT_EQ(gameState(), GameState::Loading);
  EXPECT_FLOAT_EQ(position().x, 12) << "put at the door";

  // Short enough to catch the hero halfway: control is already gone, but the fade has not
  // finished.
  stepSeconds(0.3);
  EXPECT_FALSE(hero->isControlable);
  EXPECT_TRUE(hero->playerIsEnteringDoor);
  auto* fade = hero->gameObject().getComponentInChildren<SpriteFadeEffect>(true);
  ASSERT_NE(fade, nullptr);
  EXPECT_LT(fade->spriteRenderer->color.a, 1.0f) << "fading out";

  // Leaves ample time for the exit sequence, the scene load and the arrival sequence on the next
  // floor, one after the other.
  stepSeconds(15);
  EXPECT_EQ(world->activeScene().name(), "Floor6");
  EXPECT_EQ(gameState(), GameState::InGame);
  ASSERT_NE(PlayerController::instance(), nullptr);
  EXPECT_NEAR(position().x, FloorLayout::kSpawnOffset.x, 0.5) << "beside Floor6's arrival portal";
  // The pointer was fetched on Floor5 and is still used here, which relies on the hero being kept
  // across the load.
  EXPECT_TRUE(hero->isControlable);
}

// What keeps an exit shut, and how it is lifted again.
struct ExitGuard {
  // Becomes part of the test's name through the generator at the end of the suite, so it may hold
  // only letters and digits.
  const char* name;
  // A plain function pointer takes only lambdas without captures, so everything a guard touches
  // has to come in as an argument.
  void (*apply)(PlayerController& hero, ek::World& world);
  void (*lift)(PlayerController& hero, ek::World& world);
};

class ExitGuardTest : public ScenePortalTest, public ::testing::WithParamInterface<ExitGuard> {};

TEST_P(ExitGuardTest, TheExitStaysShutWhileTheGuardHoldsAndOpensOnceItIsLifted) {
  loadPortals("Floor3");
  ScenePortal* exit = portal("ExitPortal");
  GetParam().apply(*hero, *world);
  stepSeconds(1);
  EXPECT_FALSE(exit->openDoor);
  // Compared with Loading instead of InGame, because the NotInGame guard itself puts the game into
  // GameOver.
  EXPECT_NE(gameState(), GameState::Loading);
  // Lifted, the same spot opens the door: the guard was what kept it shut.
  GetParam().lift(*hero, *world);
  // Longer than the first wait, since the hovering hero has to fall to the ground before the door
  // may open.
  stepSeconds(1.5);
  EXPECT_TRUE(exit->openDoor);
  EXPECT_EQ(gameState(), GameState::Loading);
}

void broadcastBossFight(ek::World& world, bool starts) {
  // Goes to whatever implements the interface, so the portal learns of the fight without the test
  // knowing who passes it on.
  world.broadcast<IFinalBossStateReporter>([starts](IFinalBossStateReporter& r) {
    if (starts) r.StartBossFight();
    else r.FinalBossWasKilled();
  });
}

INSTANTIATE_TEST_SUITE_P(
    Guards, ExitGuardTest,
    ::testing::Values(
        ExitGuard{"HeroInTheAir",
                  [](PlayerController& hero, ek::World&) {
                    // Without gravity the hero hangs at x = 12, level with the exit but off the
                    // ground, so only the missing ground contact is being tested.
                    hero.rigidBody2D->setGravityScale(0);
                    hero.UpdatePosition(12, 3);
                  },
                  [](PlayerController& hero, ek::World&) {
                    hero.rigidBody2D->setGravityScale(1);
                    hero.rigidBody2D->wakeUp();  // it fell asleep while hovering
                  }},
        ExitGuard{"BossFight",
                  [](PlayerController& hero, ek::World& world) {
                    broadcastBossFight(world, true);
                    hero.UpdatePosition(12, 1);
                  },
                  [](PlayerController&, ek::World& world) { broadcastBossFight(world, false); }},
        ExitGuard{"NotInGame",
                  [](PlayerController& hero, ek::World&) {
                    GameManager::instance()->gameState = GameState::GameOver;
                    hero.UpdatePosition(12, 1);
                  },
                  [](PlayerController&, ek::World&) { GameManager::instance()->gameState = GameState::InGame; }}),
    [](const ::testing::TestParamInfo<ExitGuard>& info) { return std::string(info.param.name); });

TEST_F(ScenePortalTest, AnArrivalPortalNeverOpens) {
  loadPortals("Floor4", 0.2f);  // standing in the arrival door
  ScenePortal* arrival = portal("ArrivalPortal");
  stepSeconds(1);
  // Called directly as well, so the refusal is shown to lie in OpenDoor() and not merely in a
  // trigger that never fired.
  arrival->OpenDoor();
  stepSeconds(3);
  EXPECT_FALSE(arrival->openDoor);
  EXPECT_EQ(gameState(), GameState::InGame);
  EXPECT_TRUE(hero->isControlable);
  EXPECT_EQ(SceneHelper::instance()->sceneToLoad, SceneId::MainScreen) << "no load was started";
}

// Keeps the clock time of each call, so the test can check both how often it was told and how late
// in the sequence.
class ExitDoorListener : public ek::Component, public IPlayerStateReporter {
  EK_COMPONENT(ExitDoorListener)
 public:
  void OnPlayerDead() override {}
  void OnPlayerReborn() override {}
  void OnExitDoor() override { exits.push_back(world().clock().time()); }
  std::vector<double> exits;
};

TEST_F(ScenePortalTest, TheArrivalSequenceFadesTheHeroInGivesControlBackAndTellsTheListeners) {
  // The component type has to be registered before addComponent can create one.
  world->registry().add<ExitDoorListener>();
  loadPortals("Floor2", 1.5f);
  // Created after the floor is loaded, since loading a scene would clear away an object made
  // before it.
  auto* listener = world->createObject("Listener")->addComponent<ExitDoorListener>();
  ScenePortal* arrival = portal("ArrivalPortal");
  // Hidden first, so that full opacity at the end is the work of the sequence.
  hero->Hide();
  double started = world->clock().time();
  ek::RoutineRef door = arrival->startRoutine(arrival->_CloseDoor());
  stepSeconds(0.25);
  EXPECT_FALSE(hero->isControlable);
  EXPECT_FALSE(hero->playerCanMove);

  stepSeconds(6);
  EXPECT_FALSE(door.running());
  EXPECT_TRUE(hero->isControlable);
  EXPECT_TRUE(hero->playerCanMove);
  auto* fade = hero->gameObject().getComponentInChildren<SpriteFadeEffect>(true);
  EXPECT_EQ(fade->spriteRenderer->color.a, 1.0f);
  ASSERT_EQ(listener->exits.size(), 1u);
  // The report must come after the door has had its time to open, not at the start of the routine.
  EXPECT_GT(listener->exits[0] - started, ScenePortal::kDoorOpensSeconds);
}

}  // namespace
