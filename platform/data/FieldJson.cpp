/*
 * Converts between JSON and reflected fields, with a switch over the field's kind in each
 * direction. On the way in, small parsers check the value's shape and throw LoadError through
 * Fail, which puts the caller's place text in front. References to objects and components, and the
 * target of a call, are passed to the caller's resolver instead of being set here. Arrays recurse
 * into their elements both ways. On the way out nothing is checked, and references become object
 * paths.
 */
#include "platform/data/FieldJson.h"

#include <cstdint>

#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/World.h"
#include "platform/data/JsonFile.h"

namespace lp {

namespace {
using json = nlohmann::json;

// Never returns, so value-returning parsers may end with a call to it.
[[noreturn]] void Fail(const std::string& where, const std::string& expected, const json& got) {
  throw LoadError(where + ": expected " + expected + ", got " + got.dump());
}

// The type test comes first because IsFloat is also false for a non-number, which should get the
// caller's wording. A number such as 1e39 passes it but exceeds a float's largest value, about
// 3.4e38, and gets the range message.
float Number(const json& v, const std::string& where, const char* expected) {
  if (!v.is_number()) Fail(where, expected, v);
  if (!JsonFile::IsFloat(v)) Fail(where, "a number within a float's range", v);
  return v.get<float>();
}

// Goes by how the number is written: 3 passes, while 3.0 is parsed as floating point and does not.
// 2147483648 is refused as one above INT32_MAX.
bool IsInt(const json& v) { return JsonFile::IsWholeNumberWithin(v, INT32_MIN, INT32_MAX); }

Vector2 ParseVector2(const json& v, const std::string& where) {
  if (!v.is_array() || v.size() != 2) Fail(where, "a 2D vector [x, y]", v);
  return {Number(v[0], where, "a 2D vector [x, y]"), Number(v[1], where, "a 2D vector [x, y]")};
}

// With two numbers z becomes 0, so [1, 2] gives (1, 2, 0).
Vector3 ParseVector3(const json& v, const std::string& where) {
  const char* expected = "a vector [x, y] or [x, y, z]";
  if (!v.is_array() || v.size() < 2 || v.size() > 3) Fail(where, expected, v);
  return {Number(v[0], where, expected), Number(v[1], where, expected),
          v.size() == 3 ? Number(v[2], where, expected) : 0.f};
}

// Gives -1 for a character that is no hex digit; the caller must test for it before combining
// digits.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A bare number is the mask itself, but a number inside a list is a layer index: 5 selects layers
// 0 and 2, while [5] selects layer 5 alone, mask 32.
LayerMask ParseLayerMask(const json& v, const std::string& where) {
  if (JsonFile::IsWholeNumberWithin(v, 0, UINT32_MAX)) return LayerMask{v.get<uint32_t>()};
  if (!v.is_array()) Fail(where, "a list of layer names", v);
  LayerMask mask;
  for (const auto& item : v) {
    std::optional<int> layer;
    if (item.is_string()) layer = Layers::Find(item.get<std::string>());
    // The bound is checked before the number becomes a shift count below.
    if (JsonFile::IsWholeNumberWithin(item, 0, Layers::kCount - 1)) layer = item.get<int>();
    if (!layer) Fail(where, "a layer name or number 0-31", item);
    // Bits are or-ed in, so a layer listed twice, or once by name and once by number, changes
    // nothing.
    mask.value |= 1u << *layer;
  }
  return mask;
}

// Names match exactly, including case. The list of choices is built first because both failures
// print it.
int ParseEnum(const json& v, const EnumNames& names, const std::string& where) {
  std::string expected = "one of";
  for (const auto& e : names) expected += std::string(" \"") + e.name + "\"";
  if (!v.is_string()) Fail(where, expected, v);
  for (const auto& e : names)
    if (v.get<std::string>() == e.name) return e.value;
  Fail(where, expected, v);
}

std::string AssetName(const json& v, const std::string& where, const char* kind) {
  if (!v.is_string()) Fail(where, std::string("the name of ") + kind, v);
  return v.get<std::string>();
}

// Prints a whole bound without a fraction: 10.0 would be dumped as "10.0", so it goes through an
// integer and reads "10", while 0.5 stays as it is.
std::string PlainNumber(double v) {
  json number = v == static_cast<double>(static_cast<long long>(v)) ? json(static_cast<long long>(v)) : json(v);
  return number.dump();
}

// Both ends are allowed, and a field without a range takes any number. Written as a negated test,
// it also refuses NaN, which fails every comparison.
void CheckRange(const FieldRef& field, double v, const std::string& where, const json& got) {
  if (field.range && !(v >= field.range->min && v <= field.range->max))
    Fail(where, "a number from " + PlainNumber(field.range->min) + " to " + PlainNumber(field.range->max), got);
}

// The JSON type picks the argument's type, and the int test must precede the general number test:
// 3 becomes an int, 3.0 a float, and 3000000000, too large for an int, a float too. Null means no
// argument.
MethodArg ParseArgument(const json& v, const std::string& where) {
  if (v.is_null()) return std::monostate{};
  if (IsInt(v)) return v.get<int>();
  if (v.is_number()) return Number(v, where, "an int, float or string argument");
  if (v.is_string()) return v.get<std::string>();
  Fail(where, "an int, float or string argument", v);
}
}  // namespace

// In the text form each pair of hex digits is divided by 255: "#ff8000" gives 1, 128/255 (about
// 0.502), 0 and alpha 1.
Color FieldJson::ParseColor(const json& v, const std::string& where) {
  const char* expected = "a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b(, a)] in 0-1";
  if (v.is_string()) {
    std::string s = v.get<std::string>();
    if (s.size() != 7 && s.size() != 9) Fail(where, expected, v);
    if (s[0] != '#') Fail(where, expected, v);
    // Alpha starts at 1 and is overwritten only by a fourth pair, so six digits give an opaque
    // colour.
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 1, c = 0; i + 1 < s.size(); i += 2, ++c) {
      int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
      if (hi < 0 || lo < 0) Fail(where, expected, v);
      channels[c] = static_cast<float>(hi * 16 + lo) / 255.f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
  }
  if (!v.is_array() || v.size() < 3 || v.size() > 4) Fail(where, expected, v);
  return {Number(v[0], where, expected), Number(v[1], where, expected), Number(v[2], where, expected),
          v.size() == 4 ? Number(v[3], where, expected) : 1.f};
}

void FieldJson::Apply(const FieldRef& field, const json& value, const std::string& where,
                      const ReferenceResolver& references) {
  switch (field.kind) {
    case FieldKind::Bool:
      if (!value.is_boolean()) Fail(where, "true or false", value);
      field.As<bool>() = value.get<bool>();
      break;
    case FieldKind::Int:
      if (!IsInt(value)) Fail(where, "a whole number from " + std::to_string(INT32_MIN) + " to " + std::to_string(INT32_MAX), value);
      CheckRange(field, value.get<double>(), where, value);
      field.As<int>() = value.get<int>();
      break;
    case FieldKind::Float:
      // The range is checked on the stored float, so what is compared is the value after rounding
      // to float.
      field.As<float>() = Number(value, where, "a number");
      CheckRange(field, field.As<float>(), where, value);
      break;
    case FieldKind::String:
      if (!value.is_string()) Fail(where, "a string", value);
      field.As<std::string>() = value.get<std::string>();
      break;
    case FieldKind::Vector2: field.As<Vector2>() = ParseVector2(value, where); break;
    case FieldKind::Vector3: field.As<Vector3>() = ParseVector3(value, where); break;
    case FieldKind::Color: field.As<Color>() = ParseColor(value, where); break;
    case FieldKind::LayerMask: field.As<LayerMask>() = ParseLayerMask(value, where); break;
    case FieldKind::Enum: field.As<int>() = ParseEnum(value, *field.enumNames, where); break;
    case FieldKind::Sprite: field.As<SpriteRef>().name = AssetName(value, where, "a sprite"); break;
    case FieldKind::AudioClip: field.As<AudioClipRef>().name = AssetName(value, where, "an audio clip"); break;
    case FieldKind::Controller:
      field.As<ControllerRef>().name = AssetName(value, where, "an animator controller");
      break;
    case FieldKind::ObjectRef:
    case FieldKind::ComponentRef:
      // Only the shape is checked here; finding the object is left to the resolver, which also
      // receives null.
      if (!value.is_null() && !value.is_string() && !value.is_object() && !value.is_number_integer())
        Fail(where, "an object path, a map object id, {\"prefab\": NAME} or null", value);
      references(field, value);
      break;
    case FieldKind::Call: {
      if (!value.is_object() || !value.contains("method") || !value["method"].is_string())
        Fail(where, "a call {\"target\": PATH, \"method\": NAME}", value);
      MethodCall& call = field.As<MethodCall>();
      call.method = value["method"].get<std::string>();
      // A missing "arg" reads as null, so it means the same as an explicit null.
      call.argument = ParseArgument(value.value("arg", json()), where + ".arg");
      // The target is an object reference, resolved with the others.
      references(field, value.value("target", json()));
      break;
    }
    case FieldKind::Array: {
      if (!value.is_array()) Fail(where, "a list", value);
      // Sized once before any element is filled; a shorter list drops the surplus elements and an
      // empty one clears the field.
      field.array->resize(value.size());
      for (size_t i = 0; i < value.size(); ++i)
        Apply(field.array->element(i), value[i], where + "[" + std::to_string(i) + "]", references);
      break;
    }
  }
}

json FieldJson::Dump(const FieldRef& field) {
  // A null object is written as JSON null, which Apply accepts for a reference.
  auto objectPath = [](const GameObject* g) -> json { return g ? json(g->Path()) : json(); };
  switch (field.kind) {
    case FieldKind::Bool: return field.As<bool>();
    case FieldKind::Int: return field.As<int>();
    case FieldKind::Float: return field.As<float>();
    case FieldKind::String: return field.As<std::string>();
    case FieldKind::Vector2: return {field.As<Vector2>().x, field.As<Vector2>().y};
    case FieldKind::Vector3: return {field.As<Vector3>().x, field.As<Vector3>().y, field.As<Vector3>().z};
    case FieldKind::Color: {
      const Color& c = field.As<Color>();
      return {c.r, c.g, c.b, c.a};
    }
    case FieldKind::LayerMask: {
      json names = json::array();
      // A layer without a name is written as its index, which ParseLayerMask also reads.
      for (int i = 0; i < Layers::kCount; ++i)
        if (field.As<LayerMask>().Contains(i))
          names.push_back(Layers::Name(i).empty() ? json(i) : json(Layers::Name(i)));
      return names;
    }
    case FieldKind::Enum: {
      const char* name = EnumValueName(*field.enumNames, field.As<int>());
      return name ? json(name) : json(field.As<int>());
    }
    case FieldKind::Sprite: return field.As<SpriteRef>().name;
    case FieldKind::AudioClip: return field.As<AudioClipRef>().name;
    case FieldKind::Controller: return field.As<ControllerRef>().name;
    case FieldKind::ObjectRef: return objectPath(field.As<GameObject*>());
    case FieldKind::ComponentRef: {
      // Only the path of the owning object is written, not the component's type.
      Component* c = field.component->get();
      return c ? objectPath(c->gameObject()) : json();
    }
    case FieldKind::Call: {
      const MethodCall& call = field.As<MethodCall>();
      // Both inner pairs start with a string, so the JSON library makes an object of these braces,
      // whereas the vectors' braces above make an array.
      return {{"target", objectPath(call.target)}, {"method", call.method}};
    }
    case FieldKind::Array: {
      json out = json::array();
      for (size_t i = 0; i < field.array->size(); ++i) out.push_back(Dump(field.array->element(i)));
      return out;
    }
  }
  return json();
}

}  // namespace lp
