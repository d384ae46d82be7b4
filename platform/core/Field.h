#pragma once
// Field binding: every component lists its serialised fields once, in Reflect(), by
// calling FieldVisitor::Field for each. The same list drives loading from scene and
// prefab files, copying in Instantiate, map property overrides and debug dumps.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/Math.h"

namespace lp {

class Component;
class GameObject;

// The argument a data-driven call carries, if any.
using MethodArg = std::variant<std::monostate, int, float, std::string>;

// A data-bound call: a method by name on a target object, with an optional argument.
// Loading checks that some component of the target registered the method.
struct MethodCall {
  GameObject* target = nullptr;
  std::string method;
  MethodArg argument;
  // Calls it; false when no component of the target has the method.
  bool Invoke() const;
};

// A named asset, resolved by the subsystem that owns its kind (sprites by the renderer,
// clips by the audio layer, controllers by the animator).
struct SpriteRef {
  std::string name;
  bool operator==(const SpriteRef&) const = default;
};
struct AudioClipRef {
  std::string name;
  bool operator==(const AudioClipRef&) const = default;
};
struct ControllerRef {
  std::string name;
  bool operator==(const ControllerRef&) const = default;
};

enum class FieldKind {
  Bool, Int, Float, String, Vector2, Vector3, Color, LayerMask, Enum,
  ObjectRef,     // GameObject*: a path in the same scene or prefab, a map object id, or a prefab
  ComponentRef,  // T* for a component class T: the T on the referenced object
  Sprite, AudioClip, Controller,
  Call,  // MethodCall: a registered method by name on a target object, for buttons and the like
  Array,
};

const char* FieldKindName(FieldKind kind);

struct EnumEntry {
  const char* name;
  int value;
};
using EnumNames = std::vector<EnumEntry>;

struct FieldRef;

// Type-erased access to a std::vector of some field type.
struct ArrayAccess {
  FieldKind elementKind;
  std::function<size_t()> size;
  std::function<void(size_t)> resize;
  std::function<FieldRef(size_t)> element;
};

struct ComponentAccess {
  std::function<Component*()> get;
  // Stores `c` when it is of the field's class (or null); false when it is not.
  std::function<bool(Component*)> set;
  // The component of the field's class on an object, or null.
  std::function<Component*(GameObject*)> findOn;
  const char* className = "";
};

// The inclusive bounds a number field accepts from data.
struct FieldRange {
  double min, max;
};

// One field of one component: its kind and where it lives.
struct FieldRef {
  FieldRef(FieldKind k, void* p = nullptr) : kind(k), ptr(p) {}
  FieldKind kind;
  void* ptr = nullptr;                      // for the plain kinds and ObjectRef (GameObject**)
  const EnumNames* enumNames = nullptr;     // for Enum (ptr points to an int-sized enum)
  std::shared_ptr<ComponentAccess> component;  // for ComponentRef
  std::shared_ptr<ArrayAccess> array;       // for Array
  // An ObjectRef or ComponentRef that a scene must fill: left empty once a scene (with
  // its prefabs and map) is built, it is a load error naming the file, object and field.
  bool required = false;
  // An ObjectRef or ComponentRef that a scene must fill while another field of the same
  // component, this bool, is true once the scene is built (a smart enemy's limits).
  const bool* requiredWhen = nullptr;
  const char* requiredWhenName = "";
  // For Int and Float: a value from data outside it is a load error.
  std::optional<FieldRange> range;

  template <class T>
  T& As() const { return *static_cast<T*>(ptr); }
};

template <class T> struct FieldTraits;
#define LP_PLAIN_FIELD(Type, Kind)                                           \
  template <> struct FieldTraits<Type> {                                     \
    static FieldRef Make(Type& v) { return FieldRef{FieldKind::Kind, &v}; }  \
  };
LP_PLAIN_FIELD(bool, Bool)
LP_PLAIN_FIELD(int, Int)
LP_PLAIN_FIELD(float, Float)
LP_PLAIN_FIELD(std::string, String)
LP_PLAIN_FIELD(Vector2, Vector2)
LP_PLAIN_FIELD(Vector3, Vector3)
LP_PLAIN_FIELD(Color, Color)
LP_PLAIN_FIELD(LayerMask, LayerMask)
LP_PLAIN_FIELD(SpriteRef, Sprite)
LP_PLAIN_FIELD(AudioClipRef, AudioClip)
LP_PLAIN_FIELD(ControllerRef, Controller)
LP_PLAIN_FIELD(GameObject*, ObjectRef)
LP_PLAIN_FIELD(MethodCall, Call)
#undef LP_PLAIN_FIELD

template <class T>
FieldRef MakeFieldRef(T& value);

template <class T>
  requires std::is_base_of_v<Component, T>
struct FieldTraits<T*> {
  static FieldRef Make(T*& v);
};

template <class T> struct FieldTraits<std::vector<T>> {
  static FieldRef Make(std::vector<T>& v) {
    auto access = std::make_shared<ArrayAccess>();
    T probe{};
    access->elementKind = FieldTraits<T>::Make(probe).kind;
    access->size = [&v] { return v.size(); };
    access->resize = [&v](size_t n) { v.resize(n); };
    access->element = [&v](size_t i) { return FieldTraits<T>::Make(v[i]); };
    FieldRef f{FieldKind::Array};
    f.array = std::move(access);
    return f;
  }
};

template <class T>
FieldRef MakeFieldRef(T& value) { return FieldTraits<T>::Make(value); }

class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  virtual void Visit(const char* name, const FieldRef& field) = 0;

  template <class T>
  void Field(const char* name, T& value) { Visit(name, MakeFieldRef(value)); }

  // A reference that the scene data must fill (wiring, not something found at run time).
  template <class T>
  void Required(const char* name, T*& reference) {
    FieldRef f = MakeFieldRef(reference);
    f.required = true;
    Visit(name, f);
  }

  // A reference that the scene data must fill when the bool field `conditionName`
  // (`condition`, of the same component) is true.
  template <class T>
  void RequiredWhen(const char* name, T*& reference, const bool& condition, const char* conditionName) {
    FieldRef f = MakeFieldRef(reference);
    f.requiredWhen = &condition;
    f.requiredWhenName = conditionName;
    Visit(name, f);
  }

  // A number that data may set only within [range.min, range.max].
  template <class T>
    requires std::is_same_v<T, int> || std::is_same_v<T, float>
  void Field(const char* name, T& value, FieldRange range) {
    FieldRef f = MakeFieldRef(value);
    f.range = range;
    Visit(name, f);
  }

  // An enum class field stored as its int value and written in data by name.
  template <class E>
  void Enum(const char* name, E& value, const EnumNames& names) {
    static_assert(std::is_enum_v<E> && sizeof(E) == sizeof(int), "enum fields are int-sized");
    FieldRef f{FieldKind::Enum, &value};
    f.enumNames = &names;
    Visit(name, f);
  }
};

// Collects a component's fields in declaration order.
class FieldList : public FieldVisitor {
 public:
  struct Entry {
    std::string name;
    FieldRef field;
  };
  std::vector<Entry> entries;
  void Visit(const char* name, const FieldRef& field) override { entries.push_back({name, field}); }
  const FieldRef* Find(const std::string& name) const;
};

// Name of an enum value, or null when it has none.
const char* EnumValueName(const EnumNames& names, int value);

// Defined in GameObject.h: the first component of class T on an object.
template <class T>
T* FindComponentOn(GameObject* object);

template <class T>
  requires std::is_base_of_v<Component, T>
FieldRef FieldTraits<T*>::Make(T*& v) {
  auto access = std::make_shared<ComponentAccess>();
  access->get = [&v]() -> Component* { return v; };
  access->set = [&v](Component* c) {
    if (!c) {
      v = nullptr;
      return true;
    }
    T* typed = dynamic_cast<T*>(c);
    if (!typed) return false;
    v = typed;
    return true;
  };
  access->findOn = [](GameObject* g) -> Component* { return FindComponentOn<T>(g); };
  access->className = T::kTypeName;
  FieldRef f{FieldKind::ComponentRef};
  f.component = std::move(access);
  return f;
}

}  // namespace lp
