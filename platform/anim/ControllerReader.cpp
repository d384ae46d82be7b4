/*
 * Builds an animator controller from its JSON, in an order in which each part refers only to what
 * is already there: parameters, then states, which may name a speed parameter, then the default
 * state and the transitions, which name both. Names are turned into indices on the way, so an
 * unknown name fails at loading, and the parameter and state lists must not be reordered
 * afterwards. Clips come from the caller's ClipSource.
 */
#include "platform/anim/ControllerReader.h"

#include "platform/anim/AnimationJson.h"
#include "platform/core/World.h"

namespace lp {

using json = nlohmann::json;

namespace {
constexpr const char* kAnyStateName = "*";

// Returns a reference into `data`, or to one shared empty list when the key is missing, so nothing
// is copied; the result must not outlive `data`.
const json& ListOrEmpty(const json& data, const char* key, const std::string& where) {
  static const json empty = json::array();
  auto it = data.find(key);
  if (it == data.end()) return empty;
  if (!it->is_array()) AnimationJson::Expected(where + ", " + key, "a list", *it);
  return *it;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }
}  // namespace

AnimatorController ControllerReader::Read(const json& data, const std::string& name, const std::string& file,
                                          const ClipSource& clips) {
  AnimationJson::RequireObject(data, file, {"parameters", "states", "defaultState", "transitions"});
  AnimatorController controller;
  controller.name = name;
  controller.file = file;
  ReadParameters(data, controller);
  ReadStates(data, controller, clips);
  // Without the entry the default state stays 0, the first in the file. The lookup needs the
  // states, so it cannot move above ReadStates.
  if (data.contains("defaultState"))
    controller.defaultState = StateIndex(data["defaultState"], controller, file + ", defaultState");
  ReadTransitions(data, controller);
  return controller;
}

void ControllerReader::ReadParameters(const json& data, AnimatorController& controller) {
  if (!data.contains("parameters")) return;
  const json& parameters = data["parameters"];
  std::string where = controller.file + ", parameters";
  if (!parameters.is_object())
    AnimationJson::Expected(where, "an object of names with their defaults (true/false or a number)", parameters);
  // nlohmann::json keeps the keys of an object sorted and unique, so the indices follow the order
  // of the names, not that of the file, and no test for duplicates is needed.
  for (const auto& [name, value] : parameters.items()) {
    AnimatorParameter p;
    p.name = name;
    if (value.is_boolean()) {
      p.type = AnimatorParameter::Type::Bool;
      // Bools are stored as 0 or 1 so that both types share one vector of floats; ConditionsHold
      // tests them against 0.
      p.defaultValue = value.get<bool>() ? 1.f : 0.f;
    } else if (value.is_number()) {
      p.type = AnimatorParameter::Type::Float;
      p.defaultValue = AnimationJson::Number(value, where + " " + Quoted(name));
    } else {
      AnimationJson::Expected(where + " " + Quoted(name), "true/false (a bool) or a number (a float)", value);
    }
    controller.parameters.push_back(std::move(p));
  }
}

void ControllerReader::ReadStates(const json& data, AnimatorController& controller, const ClipSource& clips) {
  const json& states = ListOrEmpty(data, "states", controller.file);
  if (states.empty()) AnimationJson::Fail(controller.file, "a controller needs at least one state");
  for (size_t i = 0; i < states.size(); ++i) {
    std::string where = controller.file + ": state " + std::to_string(i + 1);
    AnimatorState state = ReadState(states[i], controller, clips, where);
    // Tested before the state is added, or it would find itself. FindState returns the first
    // match, so a second state of the same name could not be reached by name.
    if (controller.FindState(state.name)) AnimationJson::Fail(where, "a second state named " + Quoted(state.name));
    controller.states.push_back(std::move(state));
  }
}

AnimatorState ControllerReader::ReadState(const json& data, const AnimatorController& controller,
                                          const ClipSource& clips, const std::string& where) {
  AnimationJson::RequireObject(data, where, {"name", "clip", "speed", "speedParameter"});
  AnimatorState state;
  state.name = AnimationJson::TextOr(data, "name", "", where);
  // "*" stands for any state in a transition's "from", so no state may bear it. A missing name
  // arrives here as "" and is refused too.
  if (state.name.empty() || state.name == kAnyStateName)
    AnimationJson::Fail(where, "a state needs a name other than \"\" and \"*\"");
  std::string named = where + " (" + state.name + ")";
  state.speed = AnimationJson::NumberOr(data, "speed", 1, named);
  std::string speedParameter = AnimationJson::TextOr(data, "speedParameter", "", named);
  if (!speedParameter.empty()) {
    auto index = controller.FindParameter(speedParameter);
    // The index is tested first, as an unknown name has no type to look at. A bool parameter is
    // refused, since the value multiplies the speed.
    if (!index || controller.parameters[*index].type != AnimatorParameter::Type::Float)
      AnimationJson::Fail(named, "speedParameter " + Quoted(speedParameter) + " is not a float parameter");
    state.speedParameter = *index;
  }
  std::string clipName = AnimationJson::TextOr(data, "clip", "", named);
  // A state without a clip is allowed; its clip stays null and it holds the pose it finds.
  if (clipName.empty()) return state;
  try {
    state.clip = clips(clipName);
  } catch (const LoadError& e) {
    // Reports the clip's error again with the controller and state in front, so the reader sees
    // which state asked for the clip. Exceptions other than LoadError pass through unchanged.
    AnimationJson::Fail(named, "clip " + Quoted(clipName) + ": " + e.what());
  }
  return state;
}

void ControllerReader::ReadTransitions(const json& data, AnimatorController& controller) {
  const json& transitions = ListOrEmpty(data, "transitions", controller.file);
  for (size_t i = 0; i < transitions.size(); ++i) {
    std::string where = controller.file + ": transition " + std::to_string(i + 1);
    controller.transitions.push_back(ReadTransition(transitions[i], controller, where));
  }
  // Runs even when the file has no transitions, because TransitionsFrom indexes a list per state
  // and needs one for each, be it empty. It must come after the last transition is added.
  controller.IndexTransitions();
}

AnimatorTransition ControllerReader::ReadTransition(const json& data, const AnimatorController& controller,
                                                    const std::string& where) {
  AnimationJson::RequireObject(data, where, {"from", "to", "atEnd", "conditions"});
  if (!data.contains("from") || !data.contains("to")) AnimationJson::Fail(where, "a transition needs \"from\" and \"to\"");
  AnimatorTransition transition;
  // A value that is not text compares unequal here and is then reported by StateIndex.
  bool fromAny = data["from"] == kAnyStateName;
  transition.from = fromAny ? AnimatorTransition::kAnyState : StateIndex(data["from"], controller, where + ", from");
  transition.to = StateIndex(data["to"], controller, where + ", to");
  transition.atEnd = AnimationJson::FlagOr(data, "atEnd", false, where);
  const json& conditions = ListOrEmpty(data, "conditions", where);
  for (size_t i = 0; i < conditions.size(); ++i)
    transition.conditions.push_back(
        ReadCondition(conditions[i], controller, where + ", condition " + std::to_string(i + 1)));
  // With neither, the transition would hold at all times and draw every other state to its target
  // at once. From a named state the same is accepted.
  if (fromAny && !transition.atEnd && transition.conditions.empty())
    AnimationJson::Fail(where, "a transition from any state needs a condition or \"atEnd\"");
  return transition;
}

TransitionCondition ControllerReader::ReadCondition(const json& data, const AnimatorController& controller,
                                                    const std::string& where) {
  AnimationJson::RequireObject(data, where, {"param", "is", "above", "below"});
  std::string name = AnimationJson::TextOr(data, "param", "", where);
  auto index = controller.FindParameter(name);
  if (!index) AnimationJson::Fail(where, "unknown parameter " + Quoted(name));
  TransitionCondition condition;
  condition.parameter = *index;
  bool isBool = controller.parameters[*index].type == AnimatorParameter::Type::Bool;
  // Counts which keys are present, not their values, so "is": false counts as one test.
  int tests = static_cast<int>(data.contains("is")) + data.contains("above") + data.contains("below");
  // Both halves are needed: a float parameter with "above" and "below" fails on the count of 2,
  // and one with "is" has a count of 1 but the wrong kind of test. A range such as 1 to 3 takes
  // two conditions, "above" 1 and "below" 3, which must both hold.
  if (tests != 1 || isBool != data.contains("is"))
    AnimationJson::Fail(where, isBool ? "the bool parameter " + Quoted(name) + " takes exactly \"is\": true or false"
                                      : "the float parameter " + Quoted(name) + " takes exactly one of \"above\" or \"below\"");
  if (isBool) {
    condition.test = AnimationJson::Flag(data["is"], where + ", is") ? TransitionCondition::Test::IsTrue
                                                                     : TransitionCondition::Test::IsFalse;
  } else if (data.contains("above")) {
    condition.test = TransitionCondition::Test::Above;
    condition.threshold = AnimationJson::Number(data["above"], where + ", above");
  } else {
    condition.test = TransitionCondition::Test::Below;
    condition.threshold = AnimationJson::Number(data["below"], where + ", below");
  }
  return condition;
}

// Needs the complete list of states. As all states are read before any transition, a transition
// may name states in any order, including its own source.
int ControllerReader::StateIndex(const json& value, const AnimatorController& controller, const std::string& where) {
  std::string name = AnimationJson::Text(value, where);
  auto index = controller.FindState(name);
  if (!index) AnimationJson::Fail(where, "unknown state " + Quoted(name));
  return *index;
}

}  // namespace lp
