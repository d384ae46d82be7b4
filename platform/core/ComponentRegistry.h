#pragma once
// The component classes that data files may name, and the methods of each that data
// (animation events, buttons) may call by name.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Component.h"

namespace lp {

class ComponentClass {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;
  using Invoker = std::function<void(Component*, const MethodArg&)>;

  ComponentClass(std::string name, Factory factory) : name_(std::move(name)), factory_(std::move(factory)) {}

  const std::string& name() const { return name_; }
  std::unique_ptr<Component> Create() const { return factory_(); }

  template <class T>
  ComponentClass& Method(const std::string& methodName, void (T::*fn)()) {
    methods_[methodName] = [fn](Component* c, const MethodArg&) { (static_cast<T*>(c)->*fn)(); };
    return *this;
  }
  template <class T>
  ComponentClass& Method(const std::string& methodName, void (T::*fn)(int)) {
    methods_[methodName] = [fn](Component* c, const MethodArg& a) { (static_cast<T*>(c)->*fn)(ArgAsInt(a)); };
    return *this;
  }
  template <class T>
  ComponentClass& Method(const std::string& methodName, void (T::*fn)(float)) {
    methods_[methodName] = [fn](Component* c, const MethodArg& a) { (static_cast<T*>(c)->*fn)(ArgAsFloat(a)); };
    return *this;
  }
  template <class T>
  ComponentClass& Method(const std::string& methodName, void (T::*fn)(const std::string&)) {
    methods_[methodName] = [fn](Component* c, const MethodArg& a) {
      (static_cast<T*>(c)->*fn)(std::holds_alternative<std::string>(a) ? std::get<std::string>(a) : std::string());
    };
    return *this;
  }
  // Methods of the base class are callable on this class too.
  ComponentClass& Inherits(const std::string& baseClassName) {
    base_ = baseClassName;
    return *this;
  }

  const Invoker* FindMethod(const std::string& methodName) const;

 private:
  static int ArgAsInt(const MethodArg& a);
  static float ArgAsFloat(const MethodArg& a);
  std::string name_;
  Factory factory_;
  std::string base_;
  std::map<std::string, Invoker> methods_;
};

class ComponentRegistry {
 public:
  static ComponentRegistry& Instance();

  template <class T>
  ComponentClass& Register() {
    return Register(T::kTypeName, [] { return std::unique_ptr<Component>(std::make_unique<T>()); });
  }
  ComponentClass& Register(const std::string& name, ComponentClass::Factory factory);

  const ComponentClass* Find(const std::string& name) const;
  std::vector<std::string> Names() const;

  // The method of that name on the first component of `object` whose class (or one of
  // its bases) registered it; fills `owner`. Null when none has it.
  const ComponentClass::Invoker* FindMethodOn(const GameObject& object, const std::string& methodName,
                                             Component** owner) const;
  // Whether any component of `object` can answer `methodName`.
  bool HasMethodOn(const GameObject& object, const std::string& methodName) const;

 private:
  std::map<std::string, std::unique_ptr<ComponentClass>> classes_;
};

}  // namespace lp
