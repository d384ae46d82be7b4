/*
 * Maps class names to factories and named methods, so that a MethodCall can reach a component by
 * text alone. Invoke asks the registry for the first component of the target that answers, and the
 * class lookup climbs from a class to its base. The registry lives in the EngineContext, so a
 * Reset there drops every registration.
 */
#include "platform/core/ComponentRegistry.h"

#include "platform/core/EngineContext.h"
#include "platform/core/GameObject.h"

namespace lp {

// A float is cut toward zero (2.9 gives 2, -2.9 gives -2); an argument that is not a number gives
// 0.
int ComponentClass::ArgAsInt(const MethodArg& a) {
  if (auto i = std::get_if<int>(&a)) return *i;
  if (auto f = std::get_if<float>(&a)) return static_cast<int>(*f);
  return 0;
}

float ComponentClass::ArgAsFloat(const MethodArg& a) {
  if (auto f = std::get_if<float>(&a)) return *f;
  if (auto i = std::get_if<int>(&a)) return static_cast<float>(*i);
  return 0.f;
}

// The class's own methods come first, so they hide a base method of the same name. The base is
// looked up by name at each call, so it may be registered after the derived class; an unregistered
// base ends the search.
const ComponentClass::Invoker* ComponentClass::FindMethod(const std::string& methodName) const {
  auto it = methods_.find(methodName);
  if (it != methods_.end()) return &it->second;
  if (base_.empty()) return nullptr;
  const ComponentClass* base = ComponentRegistry::Instance().Find(base_);
  return base ? base->FindMethod(methodName) : nullptr;
}

ComponentRegistry& ComponentRegistry::Instance() { return EngineContext::Current().Get<ComponentRegistry>(); }

// A second registration ignores its factory.
ComponentClass& ComponentRegistry::Register(const std::string& name, ComponentClass::Factory factory) {
  auto& slot = classes_[name];
  // Registering twice (two test fixtures, say) keeps the methods already listed.
  if (!slot) slot = std::make_unique<ComponentClass>(name, std::move(factory));
  return *slot;
}

const ComponentClass* ComponentRegistry::Find(const std::string& name) const {
  auto it = classes_.find(name);
  return it == classes_.end() ? nullptr : it->second.get();
}

std::vector<std::string> ComponentRegistry::Names() const {
  std::vector<std::string> out;
  for (const auto& [name, _] : classes_) out.push_back(name);
  return out;
}

// Components whose class is not registered are passed over. When nothing matches, `owner` is left
// as it was.
const ComponentClass::Invoker* ComponentRegistry::FindMethodOn(const GameObject& object, const std::string& methodName,
                                                              Component** owner) const {
  for (const auto& c : object.components()) {
    const ComponentClass* cls = Find(c->TypeName());
    if (!cls) continue;
    if (const auto* m = cls->FindMethod(methodName)) {
      if (owner) *owner = c.get();
      return m;
    }
  }
  return nullptr;
}

bool ComponentRegistry::HasMethodOn(const GameObject& object, const std::string& methodName) const {
  return FindMethodOn(object, methodName, nullptr) != nullptr;
}

bool MethodCall::Invoke() const {
  if (!target) return false;
  Component* owner = nullptr;
  // The invoker casts its component to the class that registered the method, so it must get the
  // owner found with it.
  const auto* m = ComponentRegistry::Instance().FindMethodOn(*target, method, &owner);
  if (!m) return false;
  (*m)(owner, argument);
  return true;
}

}  // namespace lp
