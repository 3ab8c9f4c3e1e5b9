/*
 * Turns JSON values into typed C++ fields and reports bad input together with its place.
 * loadFields walks the keys of an object, notes each one in the context and passes the value to
 * the matching slot, while the FieldCodec loaders check type and range. Failures end in
 * FieldContext::fail, which throws, so loading stops at the first problem. Work that needs a
 * Lookup waits in the context until resolveAll runs it.
 */
#include "engine/data/fields.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/data/project.h"

namespace ek {

std::string FieldContext::where() const {
  std::string out = file_;
  if (!objectPath.empty()) out += ": " + objectPath;
  if (!component.empty()) out += ": " + component;
  // A field follows its component with a dot, as in "a.json: Hero: Camera.size", and without a
  // component it follows a colon, as in "a.json: Hero: name".
  if (!field.empty()) out += (component.empty() ? ": " : ".") + field;
  return out;
}

void FieldContext::fail(const std::string& problem) const { throw DataError(where() + ": " + problem); }

void FieldContext::resolveAll(const Lookup& lookup) {
  // Moving the list out first keeps the loop intact if a resolver adds an entry; that entry waits
  // for the next resolveAll. If a resolver throws, the remaining ones are dropped.
  auto pending = std::move(pending_);
  pending_.clear();
  for (auto& resolve : pending) resolve(lookup);
}

void loadFields(Fields& fields, const nlohmann::json& object, FieldContext& ctx, std::initializer_list<std::string_view> skip) {
  // Only keys present in the JSON are visited, so a field the data leaves out keeps the value it
  // had.
  for (const auto& [key, value] : object.items()) {
    bool skipped = false;
    for (auto s : skip) skipped = skipped || s == key;
    if (skipped) continue;
    // Set before the lookup, so an unknown key and a bad value are both reported under this name.
    ctx.field = key;
    const Fields::Slot* slot = fields.find(key);
    if (!slot) ctx.fail("unknown field");
    slot->load(value, ctx);
  }
  ctx.field.clear();
}

namespace {
[[noreturn]] void wrongType(const nlohmann::json& v, FieldContext& ctx, const char* expected) {
  ctx.fail(std::string("expected ") + expected + ", got " + v.dump());
}
}  // namespace

double dataNumber(const nlohmann::json& v, FieldContext& ctx) {
  if (!v.is_number()) wrongType(v, ctx, "a number");
  double value = v.get<double>();
  // NaN needs the isfinite test, because comparing it with the limit is false. The limit itself is
  // accepted.
  if (!std::isfinite(value) || std::abs(value) > kMaxDataNumber)
    ctx.fail("number out of range: " + v.dump() + " (at most " + std::to_string(static_cast<long>(kMaxDataNumber)) + " either way)");
  return value;
}

namespace {
float number(const nlohmann::json& v, FieldContext& ctx) { return static_cast<float>(dataNumber(v, ctx)); }
}  // namespace

void FieldCodec<bool>::load(bool& out, const nlohmann::json& v, FieldContext& ctx) {
  if (!v.is_boolean()) wrongType(v, ctx, "true or false");
  out = v.get<bool>();
}

void FieldCodec<int>::load(int& out, const nlohmann::json& v, FieldContext& ctx) {
  // The JSON library stores 3.0 as a floating-point number, so it is refused here although its
  // value is whole.
  if (!v.is_number_integer()) wrongType(v, ctx, "a whole number");
  long long n = v.get<long long>();
  // Checked in the wider type before narrowing: 2147483648 is refused, 2147483647 is kept.
  if (n < INT32_MIN || n > INT32_MAX) ctx.fail("number out of range: " + v.dump());
  out = static_cast<int>(n);
}

void FieldCodec<float>::load(float& out, const nlohmann::json& v, FieldContext& ctx) { out = number(v, ctx); }

void FieldCodec<double>::load(double& out, const nlohmann::json& v, FieldContext& ctx) { out = dataNumber(v, ctx); }

void FieldCodec<std::string>::load(std::string& out, const nlohmann::json& v, FieldContext& ctx) {
  if (!v.is_string()) wrongType(v, ctx, "a string");
  out = v.get<std::string>();
}

void FieldCodec<Vec2>::load(Vec2& out, const nlohmann::json& v, FieldContext& ctx) {
  if (v.is_array() && v.size() == 2) out = {number(v[0], ctx), number(v[1], ctx)};
  else if (v.is_object() && v.size() == 2 && v.contains("x") && v.contains("y")) out = {number(v["x"], ctx), number(v["y"], ctx)};
  else wrongType(v, ctx, "[x, y]");
}

void FieldCodec<Vec3>::load(Vec3& out, const nlohmann::json& v, FieldContext& ctx) {
  // Two numbers leave z at 0.
  if (v.is_array() && (v.size() == 2 || v.size() == 3))
    out = {number(v[0], ctx), number(v[1], ctx), v.size() == 3 ? number(v[2], ctx) : 0.0f};
  else wrongType(v, ctx, "[x, y] or [x, y, z]");
}

void FieldCodec<Color>::load(Color& out, const nlohmann::json& v, FieldContext& ctx) {
  if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
    // Array channels are taken as given, neither divided by 255 nor clamped to 0..1; a missing
    // alpha becomes 1.
    out = {number(v[0], ctx), number(v[1], ctx), number(v[2], ctx), v.size() == 4 ? number(v[3], ctx) : 1.0f};
    return;
  }
  if (v.is_string()) {
    std::string s = v.get<std::string>();
    // Length 7 or 9 is "#" plus six or eight digits. Checking every digit first means std::stoi
    // cannot throw below.
    bool hex = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
               s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (hex) {
      auto byte = [&](std::size_t at) { return static_cast<float>(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.0f; };
      // "#FF8000" gives 1, 128/255 (about 0.5), 0 and alpha 1.
      out = {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
      return;
    }
  }
  wrongType(v, ctx, "[r, g, b, a] or \"#RRGGBB\"");
}

void FieldCodec<LayerMask>::load(LayerMask& out, const nlohmann::json& v, FieldContext& ctx) {
  auto layerBit = [&](const nlohmann::json& name) {
    if (!name.is_string()) wrongType(name, ctx, "a layer name");
    int layer = ctx.project().layer(name.get<std::string>());
    if (layer < 0) ctx.fail("unknown layer \"" + name.get<std::string>() + "\"");
    return 1u << layer;
  };
  // A negative number matches no branch and ends in wrongType.
  if (v.is_number_unsigned() || (v.is_number_integer() && v.get<long long>() >= 0)) {
    long long n = v.get<long long>();
    if (n > 0xFFFFFFFFll) ctx.fail("mask out of range: " + v.dump());
    out.bits = static_cast<std::uint32_t>(n);
  } else if (v.is_string()) {
    out.bits = layerBit(v);
  } else if (v.is_array()) {
    out.bits = 0;
    // Layers 0 and 3 give 1 | 8 = 9; an empty list gives a mask of 0.
    for (const auto& name : v) out.bits |= layerBit(name);
  } else {
    wrongType(v, ctx, "a layer name, a list of layer names or a number");
  }
}

namespace detail {

Component* pickComponent(GameObject& object, const std::string& className, const std::function<bool(Component*)>& fits) {
  for (const auto& c : object.components())
    if (fits(c.get()) && (className.empty() || className == c->className())) return c.get();
  return nullptr;
}

}  // namespace detail
}  // namespace ek
