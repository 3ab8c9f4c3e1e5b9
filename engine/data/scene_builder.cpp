/*
 * Builds objects depth first from scene and template JSON, then resolves the references between
 * them once the document's objects all exist. Each object is created or taken from a template,
 * then named, placed, parented, given components, overridden and given children, in that order. A
 * nested template is a complete build with its own FieldContext, resolved before the outer object
 * changes it. Ownership collects in BuiltObjects::objects, while roots and parents are plain
 * pointers to the same objects.
 */
#include "engine/data/scene_builder.h"

#include "engine/core/world.h"

namespace ek {

namespace {

// Counts templates within templates; plain children pass their parent's depth on unchanged. Depth
// 16 still builds and 17 throws, which is what stops a template that contains itself.
constexpr int kMaxTemplateDepth = 16;
const std::vector<std::string_view> kObjectKeys = {"name", "tag", "layer", "active", "position", "rotation",
                                                   "scale", "components", "children", "template", "fields"};

std::string str(const nlohmann::json& v, FieldContext& ctx, const char* key) {
  if (!v.is_string()) ctx.fail(std::string(key) + ": expected a string, got " + v.dump());
  return v.get<std::string>();
}

// The lookup for references inside one file; see FieldContext::Lookup for the rules.
FieldContext::Lookup lookupIn(const std::vector<GameObject*>& roots, bool isTemplate) {
  return [roots, isTemplate](GameObject* holder, const std::string& path) -> GameObject* {
    if (!path.empty() && path[0] == '/') {
      std::string rest = path.substr(1);
      // In a template the root's own name is not part of the path: "/Body/Arm" looks for
      // "Body/Arm" below the root.
      if (isTemplate) {
        if (roots.empty()) return nullptr;
        if (rest.empty()) return roots[0];
        Transform* t = roots[0]->transform().find(rest);
        return t ? &t->gameObject() : nullptr;
      }
      std::size_t slash = rest.find('/');
      std::string first = rest.substr(0, slash);
      // Root names may repeat, so a root that has the name but not the rest of the path is passed
      // over for the next one. "/Ship/Gun" splits into "Ship", compared here, and "Gun", searched
      // for below it.
      for (GameObject* root : roots) {
        if (root->name != first) continue;
        if (slash == std::string::npos) return root;
        Transform* t = root->transform().find(rest.substr(slash + 1));
        if (t) return &t->gameObject();
      }
      return nullptr;
    }
    // Walks one part at a time, so ".." can stand anywhere: "../Gun" steps to the parent, then
    // finds "Gun" below it. Empty parts and "." stay put, so an empty path gives the holder
    // itself, and the reference ":Class" means a component on the holder. A step that leads
    // nowhere makes the pointer null and ends the walk.
    Transform* at = holder ? &holder->transform() : nullptr;
    std::size_t start = 0;
    while (at && start <= path.size()) {
      std::size_t slash = path.find('/', start);
      std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
      if (part == "..") at = at->parent();
      else if (!part.empty() && part != ".") at = at->find(part);
      if (slash == std::string::npos) break;
      start = slash + 1;
    }
    return at ? &at->gameObject() : nullptr;
  };
}

}  // namespace

SceneBuilder::SceneBuilder(World& world) : world_(world) {}

BuiltObjects SceneBuilder::buildScene(const std::string& name) {
  auto doc = world_.data().sceneDocument(name);
  if (!doc) throw DataError("scene \"" + name + "\" does not exist");
  FieldContext ctx(world_.project(), doc.file);
  const auto& j = *doc.json;
  if (!j.is_object()) ctx.fail("expected an object with \"objects\"");
  for (const auto& [key, value] : j.items())
    if (key != "objects") ctx.fail("unknown key \"" + key + "\"");
  BuiltObjects out;
  if (j.contains("objects")) {
    if (!j["objects"].is_array()) ctx.fail("objects: expected a list");
    for (const auto& desc : j["objects"]) out.roots.push_back(buildObject(desc, ctx, out, nullptr, "", 0));
  }
  ctx.objectPath.clear();
  // Waits until every root is built, so that a component can refer to an object listed later. The
  // queued references write straight into component members, so they have to run while those
  // components exist.
  ctx.resolveAll(lookupIn(out.roots, false));
  return out;
}

BuiltObjects SceneBuilder::buildTemplate(const std::string& path, int depth) {
  if (depth > kMaxTemplateDepth) throw DataError("template \"" + path + "\": templates nest too deep (a cycle?)");
  auto doc = world_.data().templateDocument(path);
  if (!doc) throw DataError("template \"" + path + "\" does not exist");
  FieldContext ctx(world_.project(), doc.file);
  BuiltObjects out;
  out.roots.push_back(buildObject(*doc.json, ctx, out, nullptr, "", depth));
  ctx.objectPath.clear();
  // Must happen before the caller applies its overrides; run later, the template's own references
  // would overwrite those an override had set.
  ctx.resolveAll(lookupIn(out.roots, true));
  return out;
}

GameObject* SceneBuilder::buildObject(const nlohmann::json& desc, FieldContext& ctx, BuiltObjects& out,
                                      Transform* parent, const std::string& parentPath, int depth) {
  // Until the name is known, errors are reported at the parent's path.
  ctx.objectPath = parentPath;
  ctx.component.clear();
  if (!desc.is_object()) ctx.fail("expected an object description, got " + desc.dump());
  GameObject* object = nullptr;
  if (desc.contains("template")) {
    std::string path = str(desc["template"], ctx, "template");
    BuiltObjects sub;
    try {
      sub = buildTemplate(path, depth + 1);
    } catch (const DataError& e) {
      // Failing again through ctx adds the place that uses the template to the problem found
      // inside it.
      ctx.fail(e.what());
    }
    object = sub.roots.front();
    // Only the owning pointers move, so object stays valid. Doing this before the children below
    // are built keeps parents ahead of children in the list.
    for (auto& o : sub.objects) out.objects.push_back(std::move(o));
  } else {
    out.objects.push_back(std::make_unique<GameObject>(world_, "GameObject"));
    object = out.objects.back().get();
  }
  if (desc.contains("name")) object->name = str(desc["name"], ctx, "name");
  std::string path = parentPath.empty() ? object->name : parentPath + "/" + object->name;
  ctx.objectPath = path;
  // Checked after the name is read, so that the error can say which object has the unknown key.
  for (const auto& [key, value] : desc.items()) {
    bool known = false;
    for (auto k : kObjectKeys) known = known || k == key;
    if (!known) ctx.fail("unknown key \"" + key + "\"");
  }
  applyTransformKeys(*object, desc, ctx);
  if (parent) object->transform().setParent(parent, false);

  if (desc.contains("components")) addComponents(*object, desc["components"], ctx);
  // Runs after the components, so it can reach those added just above, but before the children: a
  // "Child:Class" key can find a child that came with the template, not one listed in this
  // description.
  if (desc.contains("fields")) applyOverrides(*object, desc["fields"], ctx);
  if (desc.contains("children")) {
    if (!desc["children"].is_array()) ctx.fail("children: expected a list");
    for (const auto& child : desc["children"]) buildObject(child, ctx, out, &object->transform(), path, depth);
  }
  ctx.objectPath = parentPath;
  return object;
}

void SceneBuilder::applyTransformKeys(GameObject& object, const nlohmann::json& desc, FieldContext& ctx) {
  if (desc.contains("tag")) object.tag = str(desc["tag"], ctx, "tag");
  if (desc.contains("layer")) {
    const auto& v = desc["layer"];
    // A value that is neither a string nor an integer becomes -1 and fails the range check, as an
    // unknown name does.
    int layer = v.is_string() ? world_.project().layer(v.get<std::string>()) : v.is_number_integer() ? v.get<int>() : -1;
    if (layer < 0 || layer > 31) ctx.fail("layer: unknown layer " + v.dump());
    object.setLayer(layer);
  }
  if (desc.contains("active")) {
    if (!desc["active"].is_boolean()) ctx.fail("active: expected true or false");
    object.setActive(desc["active"].get<bool>());
  }
  // Set ahead of each load so that an error from the codec names the right key.
  ctx.field = "position";
  if (desc.contains("position")) {
    Vec3 p;
    FieldCodec<Vec3>::load(p, desc["position"], ctx);
    object.transform().setLocalPosition(p);
  }
  ctx.field = "rotation";
  if (desc.contains("rotation")) {
    const auto& r = desc["rotation"];
    Vec3 euler;
    if (r.is_number()) euler = {0, 0, static_cast<float>(dataNumber(r, ctx))};
    else FieldCodec<Vec3>::load(euler, r, ctx);
    object.transform().setLocalEulerAngles(euler);
  }
  ctx.field = "scale";
  if (desc.contains("scale")) {
    Vec3 s{1, 1, 1};
    if (desc["scale"].is_number()) {
      // One number scales x and y only: 2 gives (2, 2, 1).
      float uniform = static_cast<float>(dataNumber(desc["scale"], ctx));
      s = {uniform, uniform, 1};
    }
    else FieldCodec<Vec3>::load(s, desc["scale"], ctx);
    // Two values leave the depth unscaled: [2, 3] gives (2, 3, 1).
    if (desc["scale"].is_array() && desc["scale"].size() == 2) s.z = 1;
    object.transform().setLocalScale(s);
  }
  ctx.field.clear();
}

void SceneBuilder::addComponents(GameObject& object, const nlohmann::json& list, FieldContext& ctx) {
  if (!list.is_array()) ctx.fail("components: expected a list");
  for (const auto& desc : list) {
    ctx.component.clear();
    if (!desc.is_object() || !desc.contains("type")) ctx.fail("components: each needs a \"type\"");
    std::string type = str(desc["type"], ctx, "type");
    auto component = world_.registry().create(type);
    if (!component) ctx.fail("unknown component \"" + type + "\"");
    ctx.component = type;
    // Each reference queued by loadFields keeps this holder as the start of its relative path, so
    // it must be set before the fields are loaded.
    ctx.holder = &object;
    if (desc.contains("enabled")) {
      if (!desc["enabled"].is_boolean()) ctx.fail("enabled: expected true or false");
      component->setEnabled(desc["enabled"].get<bool>());
    }
    Fields fields;
    component->declareFields(fields);
    // The skipped keys were dealt with above and would otherwise be reported as unknown fields.
    loadFields(fields, desc, ctx, {"type", "enabled"});
    object.attach(std::move(component), false);
  }
  ctx.component.clear();
}

void SceneBuilder::applyOverrides(GameObject& object, const nlohmann::json& overrides, FieldContext& ctx) {
  if (!overrides.is_object()) ctx.fail("fields: expected {\"Component\": {…}}");
  for (const auto& [key, values] : overrides.items()) {
    std::string childPath, className = key;
    // The last colon splits the key: "Arm/Hand:Sprite" gives the child "Arm/Hand" and the class
    // "Sprite", while "Sprite" alone means this object.
    if (auto colon = key.rfind(':'); colon != std::string::npos) {
      childPath = key.substr(0, colon);
      className = key.substr(colon + 1);
    }
    Transform* target = childPath.empty() ? &object.transform() : object.transform().find(childPath);
    if (!target) ctx.fail("fields: no child \"" + childPath + "\"");
    // The filter accepts anything, so the class name alone decides; with several components of
    // that class, the first one gets the override.
    Component* component = detail::pickComponent(target->gameObject(), className, [](Component*) { return true; });
    if (!component) ctx.fail("fields: no component \"" + className + "\" on \"" + target->gameObject().name + "\"");
    if (!values.is_object()) ctx.fail("fields: " + key + ": expected an object");
    ctx.component = className;
    // Relative references in an override start at the component's own object, not at the one whose
    // description holds the override.
    ctx.holder = &target->gameObject();
    Fields fields;
    component->declareFields(fields);
    // Loads just the keys given, so the other fields keep the template's values.
    loadFields(fields, values, ctx);
  }
  ctx.component.clear();
}

}  // namespace ek
