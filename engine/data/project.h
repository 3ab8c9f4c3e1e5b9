#pragma once
/// Project settings from data/project.json: layer names, which layers collide, gravity,
/// the physics step, the headless frame time, start scenes and the input map.

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/data/layer_mask.h"

namespace ek {

struct Project {
  /// Names of layers 0–31; unnamed layers are empty.
  std::array<std::string, 32> layerNames{"Default"};
  /// For each layer, the layers it collides with (all, unless project data says otherwise).
  std::array<std::uint32_t, 32> collisionMasks;
  Vec2 gravity{0, -9.81f};
  /// Seconds per physics step.
  float physicsStep = 0.02f;
  /// Seconds per frame in headless runs, so that runs repeat exactly.
  float headlessFrameTime = 1.0f / 60.0f;
  /// The scene the game starts in.
  std::string titleScene = "MainScreen";
  /// Scenes the headless demo tries, first existing one wins.
  std::vector<std::string> demoScenes;
  /// Named axes and buttons and what drives them (read by the input subsystem).
  nlohmann::json input = nlohmann::json::object();
  /// The whole file, for subsystems with settings of their own.
  nlohmann::json raw = nlohmann::json::object();

  Project() { collisionMasks.fill(0xFFFFFFFFu); }
  /// The layer with this name, or -1.
  int layer(std::string_view name) const;
  bool layersCollide(int a, int b) const {
    return a >= 0 && a < 32 && b >= 0 && b < 32 && (collisionMasks[static_cast<std::size_t>(a)] >> b) & 1u;
  }
  /// The layers that `layer` collides with.
  LayerMask collisionMask(int layer) const {
    return {layer >= 0 && layer < 32 ? collisionMasks[static_cast<std::size_t>(layer)] : 0u};
  }

  /// Reads project settings; `file` names the source in error messages. Throws DataError.
  static Project fromJson(const nlohmann::json& json, const std::string& file);
};

}  // namespace ek
