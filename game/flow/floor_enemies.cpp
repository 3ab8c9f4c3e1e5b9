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
      {10, {"SkeletonAxe", "GhostWarrior", "KatanaSoldier", "SkeletonPurple", "SkullSpider", "FlyingDemon", "Sorcerer"}},
      {30, {"GhostWolf", "Orc", "TwistedCultist", "SkeletonStrong", "MecaSpider", "Centinel"}},
      {60, {"Knight", "HatMan", "DemonShadow", "BigCultist", "Capitana", "Medusa"}},
      {100, {"GoldKnight", "EvilWizard", "DemonNinja"}},
  };
  return kTiers;
}

// Kinds that walk or fly a point list, the state that reads it and the height of their points:
// each gets two points of its own either side of where it stands.
struct Patroller {
  const char* kind;
  const char* state;
  float pointHeight;
};
constexpr Patroller kPatrollers[] = {{"SkullSpider", "SkullSpiderFollowPathState", 0.35f},
                                     {"MecaSpider", "MecaSpiderFollowPointsState", 0.35f},
                                     {"Centinel", "CentinelFlyState", 3.0f},
                                     {"Capitana", "CapitanaPatrolStaste", 0.9f}};
constexpr float kPatrolHalfWidth = 3;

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
    nlohmann::json enemy = {{"name", kind}, {"template", std::string("Enemies/") + kind}, {"position", {x, kDropHeight}}};
    for (const Patroller& patroller : kPatrollers) {
      if (std::string(kind) != patroller.kind) continue;
      std::string points = std::string(kind) + "Points" + std::to_string(i);
      objects.push_back({{"name", points},
                         {"position", {x, patroller.pointHeight}},
                         {"components", {{{"type", "WayPointsManager"}}}},
                         {"children", {{{"name", "West"}, {"position", {-kPatrolHalfWidth, 0}}},
                                       {{"name", "East"}, {"position", {kPatrolHalfWidth, 0}}}}}});
      enemy["fields"] = {{patroller.state, {{"wayPointsManager", "/" + points}}}};
      if (patroller.pointHeight > kDropHeight) enemy["position"] = {x, patroller.pointHeight};
    }
    objects.push_back(std::move(enemy));
  }
  return objects;
}

}  // namespace FloorEnemies
