#include "game/flow/floor_enemies.h"

#include <algorithm>
#include <string>

#include "engine/core/random.h"

namespace {

// Floors from which each tier of enemies joins the draw.
struct Tier {
  int fromFloor;
  std::vector<const char*> kinds;
};
const std::vector<Tier>& tiers() {
  static const std::vector<Tier> kTiers = {
      {1, {"Zombie", "Skeleton", "HellToad", "Worm"}},
      {10, {"SkeletonAxe", "GhostWarrior", "KatanaSoldier", "SkeletonPurple"}},
      {30, {"GhostWolf", "Orc", "TwistedCultist", "SkeletonStrong"}},
      {60, {"Knight", "HatMan", "DemonShadow", "BigCultist"}},
      {100, {"GoldKnight", "EvilWizard", "DemonNinja"}},
  };
  return kTiers;
}

constexpr int kFloorsPerExtraEnemy = 40;
constexpr int kMostEnemies = 6;
constexpr float kClearOfPortals = 6;  // no enemy this close to either portal
constexpr float kDropHeight = 1.2f;   // placed a little above the ground; they settle onto it
// Mixed with the floor number, so the draw differs from the layout's own.
constexpr std::uint64_t kEnemySalt = 0x5bd1e9955bd1e995ull;

}  // namespace

namespace FloorEnemies {

int CountFor(int floor) { return std::min(kMostEnemies, 2 + floor / kFloorsPerExtraEnemy); }

std::vector<const char*> KindsFor(int floor) {
  std::vector<const char*> kinds;
  for (const Tier& tier : tiers())
    if (floor >= tier.fromFloor) kinds.insert(kinds.end(), tier.kinds.begin(), tier.kinds.end());
  return kinds;
}

nlohmann::json ForFloor(int floor, float length) {
  nlohmann::json objects = nlohmann::json::array();
  objects.push_back({{"name", "EnemyOverlay"}, {"components", {{{"type", "EnemyDebugOverlay"}}}}});
  float span = length - 2 * kClearOfPortals;
  if (span <= 0) return objects;
  ek::Random random(kEnemySalt ^ static_cast<std::uint64_t>(floor));
  std::vector<const char*> kinds = KindsFor(floor);
  // Later tiers weigh more: draw from the upper half of the list half of the time.
  int count = CountFor(floor);
  for (int i = 0; i < count; ++i) {
    int lowest = random.value() < 0.5f ? static_cast<int>(kinds.size()) / 2 : 0;
    const char* kind = kinds[static_cast<std::size_t>(random.range(lowest, static_cast<int>(kinds.size())))];
    float x = kClearOfPortals + span * (static_cast<float>(i) + random.range(0.2f, 0.8f)) / static_cast<float>(count);
    objects.push_back({{"name", kind}, {"template", std::string("Enemies/") + kind}, {"position", {x, kDropHeight}}});
  }
  return objects;
}

}  // namespace FloorEnemies
