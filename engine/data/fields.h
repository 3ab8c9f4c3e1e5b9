#pragma once
/// Data fields of components (and of plain records inside them). A class lists its fields
/// once in declareFields:
///   void declareFields(ek::Fields& f) override { f("speed", speed)("target", target); }
/// and one loader fills them from JSON for every class. Supported member types: bool, int,
/// float, double, std::string, Vec2, Vec3, Color, LayerMask, enums with EK_ENUM_NAMES (by
/// name or number), std::vector of any of these, records with their own declareFields,
/// Handle<GameObject> and Handle<SomeComponent> (a path, see FieldContext), and raw
/// nlohmann::json.

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/data/data_error.h"
#include "engine/data/enum_names.h"
#include "engine/data/layer_mask.h"

namespace ek {

class GameObject;
class Component;
struct Project;

/// Where a value is being loaded, for error messages, and the references still to resolve.
class FieldContext {
 public:
  FieldContext(const Project& project, std::string file) : project_(project), file_(std::move(file)) {}

  const Project& project() const { return project_; }
  const std::string& file() const { return file_; }
  /// The location as "file: object path: Component.field".
  std::string where() const;
  [[noreturn]] void fail(const std::string& problem) const;

  // The loader keeps these up to date.
  std::string objectPath;
  std::string component;
  std::string field;
  GameObject* holder = nullptr;

  /// Finds the object a reference path names, from the holder: "Child/Grandchild" below it,
  /// ".." its parent, "/" the top of the file ("/" alone is a template's root; in a scene
  /// "/Name/Child" starts at the root object called Name). Null when nothing matches.
  using Lookup = std::function<GameObject*(GameObject* holder, const std::string& path)>;
  /// Queues a reference to resolve once every object of the file exists.
  void defer(std::function<void(const Lookup&)> resolve) { pending_.push_back(std::move(resolve)); }
  /// Runs the queued references. Throws DataError for a broken one.
  void resolveAll(const Lookup& lookup);

 private:
  const Project& project_;
  std::string file_;
  std::vector<std::function<void(const Lookup&)>> pending_;
};

template <class T>
struct FieldCodec;  // load(T&, const json&, FieldContext&) for each supported type

/// The list of fields a class declares.
class Fields {
 public:
  struct Slot {
    const char* name;
    std::function<void(const nlohmann::json&, FieldContext&)> load;
  };
  template <class T>
  Fields& operator()(const char* name, T& member) {
    slots_.push_back({name, [&member](const nlohmann::json& v, FieldContext& ctx) { FieldCodec<T>::load(member, v, ctx); }});
    return *this;
  }
  const Slot* find(std::string_view name) const {
    for (const auto& s : slots_)
      if (name == s.name) return &s;
    return nullptr;
  }
  const std::vector<Slot>& slots() const { return slots_; }

 private:
  std::vector<Slot> slots_;
};

/// The largest magnitude a number in the data may have. Nothing in a game this size comes near
/// it, and anything beyond it (or not finite) would only overflow the physics.
inline constexpr double kMaxDataNumber = 1e6;
/// The number `v` holds; fails through `ctx` for a non-number, an infinity or a value beyond
/// kMaxDataNumber.
double dataNumber(const nlohmann::json& v, FieldContext& ctx);

/// Loads every key of `object` into the declared fields; unknown keys are errors. Keys in
/// `skip` (such as "type") are left alone.
void loadFields(Fields& fields, const nlohmann::json& object, FieldContext& ctx,
                std::initializer_list<std::string_view> skip = {});

// ---- codecs ----------------------------------------------------------------------------------

template <> struct FieldCodec<bool> { static void load(bool&, const nlohmann::json&, FieldContext&); };
template <> struct FieldCodec<int> { static void load(int&, const nlohmann::json&, FieldContext&); };
template <> struct FieldCodec<float> { static void load(float&, const nlohmann::json&, FieldContext&); };
template <> struct FieldCodec<double> { static void load(double&, const nlohmann::json&, FieldContext&); };
template <> struct FieldCodec<std::string> { static void load(std::string&, const nlohmann::json&, FieldContext&); };
template <> struct FieldCodec<Vec2> { static void load(Vec2&, const nlohmann::json&, FieldContext&); };
template <> struct FieldCodec<Vec3> { static void load(Vec3&, const nlohmann::json&, FieldContext&); };
template <> struct FieldCodec<Color> { static void load(Color&, const nlohmann::json&, FieldContext&); };
template <> struct FieldCodec<LayerMask> { static void load(LayerMask&, const nlohmann::json&, FieldContext&); };
template <> struct FieldCodec<nlohmann::json> {
  static void load(nlohmann::json& out, const nlohmann::json& v, FieldContext&) { out = v; }
};

template <NamedEnum E>
struct FieldCodec<E> {
  static void load(E& out, const nlohmann::json& v, FieldContext& ctx) {
    if (v.is_string()) {
      auto value = enumFromName<E>(v.get<std::string>());
      if (!value) ctx.fail("unknown value \"" + v.get<std::string>() + "\"");
      out = *value;
    } else if (v.is_number_integer()) {
      auto value = static_cast<E>(v.get<long long>());
      if (!enumIsDeclared(value)) ctx.fail("no value " + v.dump());
      out = value;
    } else {
      ctx.fail("expected a name or a number, got " + std::string(v.type_name()));
    }
  }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static void load(std::vector<T>& out, const nlohmann::json& v, FieldContext& ctx) {
    if (!v.is_array()) ctx.fail("expected a list, got " + std::string(v.type_name()));
    std::string field = ctx.field;
    out.clear();
    out.resize(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
      ctx.field = field + "[" + std::to_string(i) + "]";
      FieldCodec<T>::load(out[i], v[i], ctx);
    }
    ctx.field = field;
  }
};

/// A record with its own fields (not a component), given as a JSON object.
template <class T>
  requires(!std::is_base_of_v<Component, T>) && requires(T& t, Fields& f) { t.declareFields(f); }
struct FieldCodec<T> {
  static void load(T& out, const nlohmann::json& v, FieldContext& ctx) {
    if (!v.is_object()) ctx.fail("expected an object, got " + std::string(v.type_name()));
    Fields fields;
    out.declareFields(fields);
    std::string field = ctx.field;
    for (const auto& [key, value] : v.items()) {
      const Fields::Slot* slot = fields.find(key);
      ctx.field = field + "." + key;
      if (!slot) ctx.fail("unknown field");
      slot->load(value, ctx);
    }
    ctx.field = field;
  }
};

namespace detail {
/// The first component of `object` that fits (and has `className`, unless it is empty).
Component* pickComponent(GameObject& object, const std::string& className,
                         const std::function<bool(Component*)>& fits);
}  // namespace detail

template <class T>
struct FieldCodec<Handle<T>> {
  static void load(Handle<T>& out, const nlohmann::json& v, FieldContext& ctx) {
    if (v.is_null()) { out.reset(); return; }
    if (!v.is_string()) ctx.fail("expected a reference path, got " + std::string(v.type_name()));
    std::string text = v.get<std::string>();
    std::string where = ctx.where();
    GameObject* holder = ctx.holder;
    ctx.defer([&out, text, where, holder](const FieldContext::Lookup& lookup) {
      std::string path = text, className;
      if (auto colon = text.rfind(':'); colon != std::string::npos) {
        path = text.substr(0, colon);
        className = text.substr(colon + 1);
      }
      GameObject* object = lookup(holder, path);
      if (!object) throw DataError(where + ": broken reference \"" + text + "\": no such object");
      if constexpr (std::is_same_v<T, GameObject>) {
        out = object;
      } else {
        Component* c = detail::pickComponent(*object, className, [](Component* c) { return dynamic_cast<T*>(c) != nullptr; });
        if (!c) throw DataError(where + ": broken reference \"" + text + "\": no matching component there");
        out = dynamic_cast<T*>(c);
      }
    });
  }
};

}  // namespace ek
