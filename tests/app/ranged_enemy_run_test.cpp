// The sorcerer across the training floor's pit, as the executable runs it: the hero walks to
// the pit's edge, the sorcerer sees it, aims and casts a bolt with a flash at its staff that
// lasts a second; the bolt strikes the hero and is gone. The hero then jumps the pit and its
// combo kills the sorcerer. Where the bolt bursts, a small flame licks up and goes out.

#include "support/headless_run.h"

namespace {

using nlohmann::json;

constexpr const char* kSorcererScript = "enemies/training_sorcerer.json";

/// The sorcerer's gun: the "Weapon" object that reports a ranged weapon.
json sorcererRunGun(const json& report) {
  for (const json& o : ektest::reportObjects(report, "Weapon"))
    if (o.contains("rangedWeapon")) return o["rangedWeapon"];
  return json();
}

TEST(RangedEnemyRunTest, TheSorcererAimsThenCastsABoltWithAFlashAtItsStaff) {
  json aiming = ektest::runHeadless("TrainingFloor", kSorcererScript, 112);
  json sorcerer = ektest::reportOnlyObject(aiming, "Sorcerer");
  ASSERT_TRUE(sorcerer.is_object());
  EXPECT_TRUE(sorcerer["awake"]) << "woken by the sight of it";
  EXPECT_EQ(sorcerer["state"], "AttackState");
  EXPECT_TRUE(ektest::reportOnlyObject(aiming, "AimGlow")["active"]) << "the staff glows while it aims";
  EXPECT_EQ(sorcererRunGun(aiming)["shotsFired"], 0);

  json cast = ektest::runHeadless("TrainingFloor", kSorcererScript, 126);
  json gun = sorcererRunGun(cast);
  EXPECT_EQ(gun["shotsFired"], 1);
  EXPECT_FALSE(ektest::reportOnlyObject(cast, "AimGlow")["active"]);
  EXPECT_TRUE(ektest::reportOnlyObject(cast, "MuzzleFlash")["active"]);
  json bolt = ektest::reportOnlyObject(cast, "SorcererBolt");
  ASSERT_TRUE(bolt.is_object()) << "the bolt is in flight";
  EXPECT_GT(bolt["projectile"]["velocity"][0].get<float>(), 8) << "towards the hero, to the east";
  EXPECT_EQ(bolt["projectile"]["damagePoints"], 12) << "the gun's damage";
  EXPECT_GT(bolt["position"][0].get<float>(), sorcerer["position"][0].get<float>());
  json hero = ektest::reportedHero(cast);
  EXPECT_EQ(hero["counters"]["health"], hero["counters"]["initialHealth"]) << "not struck yet";
}

TEST(RangedEnemyRunTest, TheFlashLastsASecondAndTheBoltHurtsTheHeroAndIsGone) {
  struct Look {
    int frames;
    bool flash;
  };
  for (Look look : {Look{174, true}, Look{186, false}}) {
    json report = ektest::runHeadless("TrainingFloor", kSorcererScript, look.frames);
    json gun = sorcererRunGun(report);
    ASSERT_EQ(gun["shotsFired"], 1) << look.frames;
    double sinceShot = report["gameTime"].get<double>() - gun["lastShotTime"].get<double>();
    EXPECT_EQ(ektest::reportOnlyObject(report, "MuzzleFlash")["active"], look.flash) << sinceShot << " s after the shot";
    EXPECT_EQ(sinceShot < 1, look.flash) << sinceShot;
    if (look.flash) continue;
    json hero = ektest::reportedHero(report);
    EXPECT_EQ(hero["counters"]["health"].get<float>(), hero["counters"]["initialHealth"].get<float>() - 12)
        << "the bolt struck";
    EXPECT_TRUE(ektest::reportObjects(report, "SorcererBolt").empty()) << "removed on the hit";
  }
}

// Where the bolt bursts a flame licks up, grows to twice its height and goes out.
TEST(RangedEnemyRunTest, WhereTheBoltBurstsAFlameGrowsThenGoesOut) {
  struct Look {
    int frames;
    float lowest, highest;  // the flame's height as a share of its own
  };
  for (Look look : {Look{166, 1.0f, 1.5f}, Look{182, 2.0f, 2.1f}}) {
    json flame = ektest::reportOnlyObject(ektest::runHeadless("TrainingFloor", kSorcererScript, look.frames), "Flame");
    ASSERT_TRUE(flame.is_object()) << look.frames;
    EXPECT_GT(flame["fire"]["scaleY"].get<float>(), look.lowest) << look.frames;
    EXPECT_LT(flame["fire"]["scaleY"].get<float>(), look.highest) << look.frames;
  }
  EXPECT_TRUE(ektest::reportObjects(ektest::runHeadless("TrainingFloor", kSorcererScript, 200), "Flame").empty())
      << "gone a moment after it stopped growing";
}

TEST(RangedEnemyRunTest, TheHeroJumpsThePitAndItsComboKillsTheSorcerer) {
  json report = ektest::runHeadless("TrainingFloor", kSorcererScript, 400);
  EXPECT_TRUE(ektest::reportObjects(report, "Sorcerer").empty()) << "killed and removed";
  EXPECT_TRUE(ektest::reportOnlyObject(report, "SorcererRemains")["active"]) << "its remains lie where it fell";
  EXPECT_EQ(ektest::reportOnlyObject(report, "EnemyOverlay")["enemiesKilled"], 1);
  json hero = ektest::reportedHero(report);
  EXPECT_FALSE(hero["flags"]["playerIsDead"]);
  EXPECT_LT(hero["position"][0].get<float>(), -9) << "across the pit";
}

}  // namespace
