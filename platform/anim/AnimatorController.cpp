/*
 * Evaluates transition conditions against an animator's parameter values and finds parameters and
 * states by name. Values travel as a plain vector in the order of `parameters`, so DefaultValues,
 * FindParameter and a condition's index all refer to the same slots. IndexTransitions sorts the
 * transitions into one candidate list per state and has to run again whenever states or
 * transitions change.
 */
#include "platform/anim/AnimatorController.h"

namespace lp {

bool AnimatorTransition::ConditionsHold(const std::vector<float>& parameterValues) const {
  for (const TransitionCondition& c : conditions) {
    float value = parameterValues[c.parameter];
    bool holds = false;
    switch (c.test) {
      case TransitionCondition::Test::IsTrue: holds = value != 0.f; break;
      case TransitionCondition::Test::IsFalse: holds = value == 0.f; break;
      case TransitionCondition::Test::Above: holds = value > c.threshold; break;
      case TransitionCondition::Test::Below: holds = value < c.threshold; break;
    }
    if (!holds) return false;
  }
  // Also reached without any conditions, so an empty list counts as holding.
  return true;
}

std::optional<int> AnimatorController::FindParameter(const std::string& parameterName) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == parameterName) return static_cast<int>(i);
  return std::nullopt;
}

std::optional<int> AnimatorController::FindState(const std::string& stateName) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == stateName) return static_cast<int>(i);
  return std::nullopt;
}

std::vector<float> AnimatorController::DefaultValues() const {
  std::vector<float> values;
  values.reserve(parameters.size());
  for (const AnimatorParameter& p : parameters) values.push_back(p.defaultValue);
  return values;
}

void AnimatorController::IndexTransitions() {
  // Replaces earlier lists, so a repeated call does not enter a transition twice; a state without
  // transitions still gets an empty list.
  transitionsFrom_.assign(states.size(), {});
  for (int state = 0; state < static_cast<int>(states.size()); ++state) {
    std::vector<int>& candidates = transitionsFrom_[state];
    for (int i = 0; i < static_cast<int>(transitions.size()); ++i)
      if (transitions[i].from == AnimatorTransition::kAnyState && transitions[i].to != state) candidates.push_back(i);
    for (int i = 0; i < static_cast<int>(transitions.size()); ++i)
      if (transitions[i].from == state) candidates.push_back(i);
  }
}

}  // namespace lp
