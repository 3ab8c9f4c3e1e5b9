#include "game/flow/floor_mechanisms.h"

#include "game/flow/floor_layout.h"

namespace {
constexpr float kRopeAnchorHeight = 9;    // the rope's links hang down to 5 above the ground
constexpr float kPlatformHeight = 5;      // a moving platform's height, over every first tier
constexpr float kLoftTop = 5;             // the floor a ladder leads to
constexpr float kLadderAboveLoft = 1.6f;  // so a hero who climbs off the top stands on the loft
constexpr float kLoftWidth = 4;

nlohmann::json placed(const char* name, const char* templatePath, float x, float y) {
  return {{"name", name}, {"template", templatePath}, {"position", {x, y}}};
}
}  // namespace

void AddFloorMechanisms(int floor, float length, nlohmann::json& objects) {
  if (floor % 3 == 0) objects.push_back(placed("Rope", "World/Rope", length * 0.5f, kRopeAnchorHeight));
  if (floor % 4 == 0) objects.push_back(placed("MovingPlatform", "World/MovingPlatform", length * 0.3f, kPlatformHeight));
  if (floor % 5 == 0) {
    float x = length * 0.75f, ladderTop = kLoftTop + kLadderAboveLoft;
    nlohmann::json ladder = placed("Ladder", "World/Ladder", x, ladderTop / 2);
    ladder["fields"] = {{"BoxCollider2D", {{"size", {1, ladderTop}}}}, {"SpriteRenderer", {{"size", {1, ladderTop}}}}};
    objects.push_back(ladder);
    objects.push_back(FloorLayout::Platform("LadderLoft", x + kLoftWidth / 2 - 0.5f, kLoftTop, kLoftWidth));
  }
}
