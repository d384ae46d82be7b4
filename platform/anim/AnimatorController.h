#pragma once
// A state machine over clips: bool and float parameters, named states each playing a
// clip at a speed, and transitions between them. Loaded from
// scenes/animations/NAME.controller.json (see docs/animation.md) and shared, read-only,
// by every animator that uses it.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"

namespace lp {

struct AnimatorParameter {
  enum class Type { Bool, Float };
  std::string name;
  Type type = Type::Bool;
  float defaultValue = 0;  // a bool's is 0 or 1
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;  // null: the state holds the pose it finds
  float speed = 1;            // times the animator's speed
  int speedParameter = -1;    // index of a float parameter that also multiplies, or -1
};

struct TransitionCondition {
  enum class Test { IsTrue, IsFalse, Above, Below };
  int parameter = 0;  // index into the controller's parameters
  Test test = Test::IsTrue;
  float threshold = 0;  // for Above and Below, compared strictly
};

struct AnimatorTransition {
  static constexpr int kAnyState = -1;
  int from = kAnyState;  // state index, or kAnyState
  int to = 0;
  // Only once the clip of the state being left has reached its end (a looping clip: the
  // end of a pass).
  bool atEnd = false;
  std::vector<TransitionCondition> conditions;  // all must hold

  bool ConditionsHold(const std::vector<float>& parameterValues) const;
};

class AnimatorController {
 public:
  std::string name;
  std::string file;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;  // at least one
  int defaultState = 0;
  std::vector<AnimatorTransition> transitions;  // in file order

  std::optional<int> FindParameter(const std::string& parameterName) const;
  std::optional<int> FindState(const std::string& stateName) const;
  std::vector<float> DefaultValues() const;

  // Indices of the transitions that may leave `stateIndex`, in the order they are tried:
  // those from any state first (without the ones into this very state, so a held
  // condition does not restart its target), then the state's own, each in file order.
  const std::vector<int>& TransitionsFrom(int stateIndex) const { return transitionsFrom_[stateIndex]; }
  // Fills in TransitionsFrom once the states and transitions are complete.
  void IndexTransitions();

 private:
  std::vector<std::vector<int>> transitionsFrom_;
};

}  // namespace lp
