#pragma once
/// Builds object trees from template and scene documents. Nothing it builds is live: the
/// world adopts the result whole (hooks run then) or, on any DataError, the result is
/// dropped without a hook having run — so a scene loads whole or not at all.
///
/// An object description is a JSON object with the keys
///   name, tag, layer (name or number), active, position [x, y(, z)], rotation (degrees about
///   z, or [x, y, z] Euler angles), scale, components [{"type": Class, "enabled": bool, fields…}],
///   children [objects], template "Path/Name" (start from that template), and fields
///   {"Class" | "Child/Path:Class": {fields…}} (overrides on the template's components).
/// A scene document is {"objects": [objects]}; a template document is one object.

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/data/data_store.h"
#include "engine/data/fields.h"

namespace ek {

class World;
class GameObject;
class Transform;

struct BuiltObjects {
  /// Every object built, parents before children.
  std::vector<std::unique_ptr<GameObject>> objects;
  std::vector<GameObject*> roots;
};

class SceneBuilder {
 public:
  explicit SceneBuilder(World& world);
  /// Throws DataError (also for a missing scene).
  BuiltObjects buildScene(const std::string& name);
  /// Throws DataError (also for a missing template).
  BuiltObjects buildTemplate(const std::string& path) { return buildTemplate(path, 0); }

 private:
  BuiltObjects buildTemplate(const std::string& path, int depth);
  GameObject* buildObject(const nlohmann::json& desc, FieldContext& ctx, BuiltObjects& out, Transform* parent,
                          const std::string& parentPath, int depth);
  void applyTransformKeys(GameObject& object, const nlohmann::json& desc, FieldContext& ctx);
  void addComponents(GameObject& object, const nlohmann::json& list, FieldContext& ctx);
  void applyOverrides(GameObject& object, const nlohmann::json& overrides, FieldContext& ctx);

  World& world_;
};

}  // namespace ek
