/*
 * Turns JSON nodes into detached object trees in two phases. AddNode creates an object or copies a
 * prefab, attaches it, and lets ApplyNode set its keys, which comes back to AddNode for children
 * and to itself for overrides. ApplyFields has plain values written at once but queues references,
 * since a target may stand later in the file or be registered by a map loader. Finish or
 * FinishTemplate then resolves the queue and moves the roots out, so it is the last call on a
 * builder.
 */
#include "platform/data/SceneBuilder.h"

#include <map>
#include <utility>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Layers.h"
#include "platform/core/World.h"
#include "platform/data/FieldJson.h"
#include "platform/data/JsonFile.h"
#include "platform/data/PrefabLibrary.h"

namespace lp {

using json = nlohmann::json;

namespace {
// A missing key and an explicit null look the same to callers. The shared null is static because a
// reference to it is returned.
const json& Member(const json& node, const char* key) {
  static const json none;
  auto it = node.find(key);
  return it == node.end() ? none : *it;
}

std::string JoinPath(const GameObject* parent, const std::string& name) {
  return parent ? parent->Path() + "/" + name : name;
}

std::string FieldNames(const FieldList& fields) {
  std::string out;
  for (const auto& e : fields.entries) out += (out.empty() ? "" : ", ") + e.name;
  return out.empty() ? "none" : out;
}
}  // namespace

// currentSource_ copies the member, not the parameter, which has been moved from by then. This
// relies on sourceName_ being declared before currentSource_ in the class.
SceneBuilder::SceneBuilder(std::string sourceName) : sourceName_(std::move(sourceName)), currentSource_(sourceName_) {}

// Swaps the new blame in and keeps the old one, so scopes can nest as long as they end in reverse
// order.
SceneBuilder::BlameScope::BlameScope(SceneBuilder& builder, std::string where, std::string blamedPath)
    : builder_(builder),
      previousWhere_(std::exchange(builder.blame_, std::move(where))),
      previousPath_(std::exchange(builder.blamedPath_, std::move(blamedPath))) {}

SceneBuilder::BlameScope::~BlameScope() {
  builder_.blame_ = std::move(previousWhere_);
  builder_.blamedPath_ = std::move(previousPath_);
}

// With blame "m: object 'Door'" and blamed path "Door", an error on "Door" gives the blame alone,
// while one on "Door/Knob" gives "m: object 'Door', object 'Door/Knob'".
std::string SceneBuilder::Where(const std::string& objectPath) const {
  if (blame_.empty()) return sourceName_ + ": object '" + objectPath + "'";
  return objectPath == blamedPath_ ? blame_ : blame_ + ", object '" + objectPath + "'";
}

void SceneBuilder::AddDocument(const json& document) {
  if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array())
    throw LoadError(sourceName_ + ": expected {\"objects\": [...]} at the top");
  for (const auto& node : document["objects"]) AddNode(node, nullptr);
}

// roots_ and rootSources_ grow together, as Finish pairs them by index. The returned pointer stays
// good when roots_ reallocates, because the vector holds pointers and the objects themselves do
// not move.
GameObject* SceneBuilder::Attach(std::unique_ptr<GameObject> object, GameObject* parent) {
  if (parent) return parent->AddChild(std::move(object));
  roots_.push_back(std::move(object));
  rootSources_.push_back(currentSource_);
  return roots_.back().get();
}

// The object is attached before its keys are applied, so that Path() in error messages already
// includes the parents. A prefab node may leave out its name and then keeps the one its template
// has; a plain node may not.
GameObject* SceneBuilder::AddNode(const json& node, GameObject* parent) {
  if (!node.is_object()) throw LoadError(sourceName_ + ": expected an object node, got " + node.dump());
  const json& prefab = Member(node, "prefab");
  const json& name = Member(node, "name");
  if (!name.is_null() && !name.is_string())
    throw LoadError(sourceName_ + ": object under '" + (parent ? parent->Path() : "") + "': name must be a string");
  GameObject* object;
  if (!prefab.is_null()) {
    if (!prefab.is_string()) throw LoadError(Where(JoinPath(parent, name.is_string() ? name.get<std::string>() : "?")) +
                                             ": prefab must be a name");
    object = AddPrefabInstance(prefab.get<std::string>(), parent,
                               Where(JoinPath(parent, name.is_string() ? name.get<std::string>() : prefab.get<std::string>())));
  } else {
    if (!name.is_string()) throw LoadError(sourceName_ + ": an object under '" + (parent ? parent->Path() : "") +
                                           "' has no name");
    object = Attach(std::make_unique<GameObject>(name.get<std::string>()), parent);
  }
  ApplyNode(*object, node);
  return object;
}

GameObject* SceneBuilder::AddPrefabInstance(const std::string& prefabName, GameObject* parent, const std::string& where) {
  const GameObject* prefab = nullptr;
  try {
    prefab = &PrefabLibrary::Get(prefabName);
  } catch (const LoadError& e) {
    // Each level puts its own place in front, so an error deep in nested prefabs reads as a chain
    // from the outer file to the inner one.
    throw LoadError(where + ": prefab '" + prefabName + "': " + e.what());
  }
  return Attach(World::DeepCopy(*prefab), parent);
}

// Runs on new objects, prefab copies and override targets alike, so an absent key leaves the
// present value alone. The order of the steps matters: the name comes before the path is taken,
// and overrides come before children.
void SceneBuilder::ApplyNode(GameObject& object, const json& node) {
  static const char* kKeys[] = {"name", "prefab", "tag", "layer", "active", "transform", "components", "children", "overrides"};
  for (auto it = node.begin(); it != node.end(); ++it)
    if (std::find_if(std::begin(kKeys), std::end(kKeys), [&](const char* k) { return it.key() == k; }) == std::end(kKeys))
      throw LoadError(Where(object.Path()) + ": unknown key '" + it.key() + "'");
  if (const json& name = Member(node, "name"); name.is_string()) object.name = name.get<std::string>();
  // Taken after the renaming, so that the messages below show the name the file gives and not the
  // template's.
  std::string path = object.Path();
  if (const json& tag = Member(node, "tag"); !tag.is_null()) {
    if (!tag.is_string()) throw LoadError(Where(path) + ": tag must be a string");
    object.tag = tag.get<std::string>();
  }
  if (const json& layer = Member(node, "layer"); !layer.is_null()) ApplyLayer(object, layer, Where(path));
  if (const json& active = Member(node, "active"); !active.is_null()) {
    if (!active.is_boolean()) throw LoadError(Where(path) + ": active must be true or false");
    object.SetActive(active.get<bool>());
  }
  if (const json& t = Member(node, "transform"); !t.is_null()) ApplyTransform(object, t, Where(path));
  if (const json& components = Member(node, "components"); !components.is_null()) {
    if (!components.is_array()) throw LoadError(Where(path) + ": components must be a list");
    // The k-th entry of a type sets the k-th component of that type, so an object can
    // carry two animators, and a prefab instance reaches either of its own.
    std::map<std::string, int> entriesOfType;
    for (const auto& c : components) {
      if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
        throw LoadError(Where(path) + ": each component needs a \"type\"");
      const std::string type = c["type"].get<std::string>();
      // The counter starts at 0 for a type not seen yet. Two "Animator" entries ask for indices 0
      // and 1: on a prefab copy that has one Animator, the first entry changes it and the second
      // adds another.
      ApplyFields(ComponentOfType(object, type, entriesOfType[type]++, path), c, path);
    }
  }
  if (const json& overrides = Member(node, "overrides"); !overrides.is_null()) {
    if (!overrides.is_object()) throw LoadError(Where(path) + ": overrides must map child paths to nodes");
    // Paths are relative to this object. Children listed in the same node are not built yet, so an
    // override cannot name them; their keys belong in their own nodes.
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
      GameObject* target = object.FindChild(it.key());
      if (!target) throw LoadError(Where(path) + ": overrides name a child '" + it.key() + "' that does not exist");
      ApplyNode(*target, it.value());
    }
  }
  if (const json& children = Member(node, "children"); !children.is_null()) {
    if (!children.is_array()) throw LoadError(Where(path) + ": children must be a list");
    for (const auto& child : children) AddNode(child, &object);
  }
}

// An unknown name and a number out of range both leave the index empty and end in the same error.
// Layer 0 is a valid result, which is why an optional is used and not a zero test.
void SceneBuilder::ApplyLayer(GameObject& object, const json& layer, const std::string& where) {
  std::optional<int> index;
  if (layer.is_string()) index = Layers::Find(layer.get<std::string>());
  if (JsonFile::IsWholeNumberWithin(layer, 0, Layers::kCount - 1)) index = layer.get<int>();
  if (!index) throw LoadError(where + ": layer " + layer.dump() + " is not a layer name or a number 0-31");
  object.SetLayer(*index);
}

void SceneBuilder::ApplyTransform(GameObject& object, const json& t, const std::string& where) {
  if (!t.is_object()) throw LoadError(where + ": transform must be an object");
  // Position, scale and rotation hold no references, so there is nothing to queue.
  auto noRefs = [&](const FieldRef&, const json&) {};
  for (auto it = t.begin(); it != t.end(); ++it) {
    const std::string& key = it.key();
    if (key == "position") {
      Vector3 p;
      FieldJson::Apply(MakeFieldRef(p), it.value(), where + ", transform.position", noRefs);
      object.transform()->SetLocalPosition(p);
    } else if (key == "scale") {
      Vector3 s{1, 1, 1};
      FieldJson::Apply(MakeFieldRef(s), it.value(), where + ", transform.scale", noRefs);
      // A scale of [2, 3] ends as (2, 3, 1) whatever Apply leaves in z.
      if (it.value().size() == 2) s.z = 1;
      object.transform()->SetLocalScale(s);
    } else if (key == "rotation") {
      float r = 0;
      FieldJson::Apply(MakeFieldRef(r), it.value(), where + ", transform.rotation", noRefs);
      object.transform()->SetLocalRotation(r);
    } else {
      throw LoadError(where + ": transform has no '" + key + "' (position, rotation, scale)");
    }
  }
}

// The index counts down only on components of the right type, as the && skips the decrement for
// others. With index 1 and two matches, the first lowers it to 0 and the second is returned. At
// most one component is added per call, so indices must be asked for in rising order, as ApplyNode
// does.
Component& SceneBuilder::ComponentOfType(GameObject& object, const std::string& type, int index,
                                         const std::string& objectPath) {
  for (const auto& c : object.components())
    if (type == c->TypeName() && index-- == 0) return *c;
  const ComponentClass* cls = ComponentRegistry::Instance().Find(type);
  if (!cls) throw LoadError(Where(objectPath) + ": unknown component type '" + type + "'");
  return *object.AddComponent(cls->Create());
}

// The FieldRefs from Reflect give access to the component's own fields, and queued ones are
// written only in Resolve, so the component must live until then.
void SceneBuilder::ApplyFields(Component& component, const json& fields, const std::string& objectPath) {
  FieldList list;
  component.Reflect(list);
  // Built now and stored with each queued reference, so that a BlameScope that has ended by the
  // time of Finish still shows in the message.
  std::string prefix = Where(objectPath) + ", " + component.TypeName() + ".";
  GameObject* holder = component.gameObject();
  for (auto it = fields.begin(); it != fields.end(); ++it) {
    const std::string& key = it.key();
    if (key == "type") continue;
    if (key == "enabled") {
      if (!it.value().is_boolean()) throw LoadError(prefix + "enabled: expected true or false, got " + it.value().dump());
      component.SetEnabled(it.value().get<bool>());
      continue;
    }
    const FieldRef* field = list.Find(key);
    if (!field)
      throw LoadError(Where(objectPath) + ": " + component.TypeName() + " has no field '" + key +
                      "' (fields: " + FieldNames(list) + ")");
    // The callback receives the fields that refer to other objects. It stores copies of the field
    // handle and the JSON value, since the document may be gone when they are resolved.
    FieldJson::Apply(*field, it.value(), prefix + key, [&](const FieldRef& f, const json& v) {
      references_.push_back({f, v, holder, prefix + key});
    });
  }
}

namespace {
// Lists an object's own components before those of its children. Names are compared exactly, so a
// derived class with its own TypeName is not found under its base.
void CollectInTree(const GameObject& object, const std::string& typeName, std::vector<Component*>& found) {
  for (const auto& c : object.components())
    if (typeName == c->TypeName()) found.push_back(c.get());
  for (const auto& child : object.children()) CollectInTree(*child, typeName, found);
}
}  // namespace

Component* SceneBuilder::FindComponentOfType(const std::string& typeName) const {
  std::vector<Component*> found = FindComponentsOfType(typeName);
  return found.empty() ? nullptr : found.front();
}

std::vector<Component*> SceneBuilder::FindComponentsOfType(const std::string& typeName) const {
  std::vector<Component*> found;
  for (const auto& r : roots_) CollectInTree(*r, typeName, found);
  return found;
}

// For "Level/Door" the root must be named "Level" and have a child "Door". Root names may repeat:
// if the first "Level" has no such child, the search goes on to the next one.
GameObject* SceneBuilder::FindRoot(const std::string& path) const {
  size_t slash = path.find('/');
  std::string head = path.substr(0, slash);
  for (const auto& r : roots_) {
    if (r->name != head) continue;
    if (slash == std::string::npos) return r.get();
    if (GameObject* g = r->FindChild(path.substr(slash + 1))) return g;
  }
  return nullptr;
}

// Paths starting with a dot are relative to the object that holds the reference; others start at a
// root. Null means not found, also for ".." on a root, and Resolve turns it into an error.
GameObject* SceneBuilder::ResolvePath(const std::string& path, GameObject* holder) const {
  if (path == ".") return holder;
  if (path.rfind("./", 0) == 0) return holder->FindChild(path.substr(2));
  if (path == "..") return holder->parent();
  if (path.rfind("../", 0) == 0) {
    GameObject* up = holder->parent();
    // Dropping one character turns "../Door" into "./Door", which is then looked up from the
    // parent.
    return up ? ResolvePath(path.substr(1), up) : nullptr;
  }
  // A path from the top of the file; inside a prefab being built the holder's root is the top.
  if (GameObject* g = FindRoot(path)) return g;
  return nullptr;
}

// A value that is no string, integer or object leaves the target null: object and component fields
// are then cleared, and a call goes to the holder itself.
void SceneBuilder::Resolve(const PendingReference& ref) {
  GameObject* target = nullptr;
  const json& v = ref.value;
  if (v.is_string()) {
    target = ResolvePath(v.get<std::string>(), ref.holder);
    if (!target) throw LoadError(ref.where + ": no object '" + v.get<std::string>() + "' in this file");
  } else if (v.is_number_integer()) {
    // The range is checked before the conversion, because 4294967297 would otherwise wrap to 1 and
    // find the wrong object.
    auto it = JsonFile::IsWholeNumberWithin(v, INT32_MIN, INT32_MAX) ? objectIds_.find(v.get<int>()) : objectIds_.end();
    if (it == objectIds_.end()) throw LoadError(ref.where + ": no map object with id " + v.dump());
    target = it->second;
  } else if (v.is_object()) {
    if (!v.contains("prefab") || !v["prefab"].is_string())
      throw LoadError(ref.where + ": expected {\"prefab\": NAME}, got " + v.dump());
    try {
      // The target is the cached template itself, not a copy. The cast only fits the field's type:
      // a change made through it would show in every later copy, and the pointer dies with
      // PrefabLibrary::Clear.
      target = const_cast<GameObject*>(&PrefabLibrary::Get(v["prefab"].get<std::string>()));
    } catch (const LoadError& e) {
      throw LoadError(ref.where + ": " + e.what());
    }
  }
  switch (ref.field.kind) {
    case FieldKind::ObjectRef: ref.field.As<GameObject*>() = target; break;
    case FieldKind::ComponentRef: {
      Component* c = target ? ref.field.component->findOn(target) : nullptr;
      if (target && !c)
        throw LoadError(ref.where + ": object '" + target->Path() + "' has no " + ref.field.component->className);
      ref.field.component->set(c);
      break;
    }
    case FieldKind::Call: {
      MethodCall& call = ref.field.As<MethodCall>();
      call.target = target ? target : ref.holder;
      // Checked against the final target, so that a misspelt method fails at load and not when the
      // call is made.
      if (!ComponentRegistry::Instance().HasMethodOn(*call.target, call.method))
        throw LoadError(ref.where + ": no component of '" + call.target->Path() + "' has a method '" + call.method +
                        "' that data may call");
      break;
    }
    default: break;
  }
}

// Resolving may load a prefab, but that uses a builder of its own, so references_ does not grow
// during the loop.
void SceneBuilder::ResolveAll() {
  for (const auto& ref : references_) Resolve(ref);
  references_.clear();
}

void SceneBuilder::CheckRequired(const GameObject& object, const std::string& source) const {
  for (const auto& component : object.components()) {
    FieldList fields;
    component->Reflect(fields);
    for (const auto& [name, field] : fields.entries) {
      // The condition is read through its pointer at this point, after the data has set the fields
      // it may depend on.
      const bool conditional = !field.required && field.requiredWhen && *field.requiredWhen;
      if (!field.required && !conditional) continue;
      // Only object and component references can count as empty; a required field of another kind
      // passes.
      bool empty = field.kind == FieldKind::ObjectRef      ? field.As<GameObject*>() == nullptr
                   : field.kind == FieldKind::ComponentRef ? field.component->get() == nullptr
                                                           : false;
      if (empty)
        throw LoadError(source + ": object '" + object.Path() + "', " + component->TypeName() + "." + name +
                        ": required" + (conditional ? std::string(" when ") + field.requiredWhenName : "") +
                        ", but nothing is wired to it");
    }
  }
  for (const auto& child : object.children()) CheckRequired(*child, source);
}

// References are null until resolved, so checking first would report wired fields as missing. Each
// root is checked under the source it was added with.
std::vector<std::unique_ptr<GameObject>> SceneBuilder::Finish() {
  ResolveAll();
  for (size_t i = 0; i < roots_.size(); ++i) CheckRequired(*roots_[i], rootSources_[i]);
  rootSources_.clear();
  return std::move(roots_);
}

std::vector<std::unique_ptr<GameObject>> SceneBuilder::FinishTemplate() {
  ResolveAll();
  rootSources_.clear();
  return std::move(roots_);
}

}  // namespace lp
