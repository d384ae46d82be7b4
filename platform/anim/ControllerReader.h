#pragma once
// Turns the JSON of a controller file into an AnimatorController, checking parameters,
// states, clips and transitions. The format is described in docs/animation.md.
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/anim/AnimatorController.h"

namespace lp {

class ControllerReader {
 public:
  // Gives the clip of a name, or throws LoadError.
  using ClipSource = std::function<std::shared_ptr<const AnimationClip>(const std::string& clipName)>;

  // Throws LoadError naming `file` and the state, transition or condition at fault.
  static AnimatorController Read(const nlohmann::json& data, const std::string& name, const std::string& file,
                                 const ClipSource& clips);

 private:
  static void ReadParameters(const nlohmann::json& data, AnimatorController& controller);
  static void ReadStates(const nlohmann::json& data, AnimatorController& controller, const ClipSource& clips);
  static AnimatorState ReadState(const nlohmann::json& data, const AnimatorController& controller,
                                 const ClipSource& clips, const std::string& where);
  static void ReadTransitions(const nlohmann::json& data, AnimatorController& controller);
  static AnimatorTransition ReadTransition(const nlohmann::json& data, const AnimatorController& controller,
                                           const std::string& where);
  static TransitionCondition ReadCondition(const nlohmann::json& data, const AnimatorController& controller,
                                           const std::string& where);
  static int StateIndex(const nlohmann::json& value, const AnimatorController& controller, const std::string& where);
};

}  // namespace lp
