#pragma once
// Loads clips and controllers by name from the data folders and keeps them: clip
// "hero/walk" is scenes/animations/hero/walk.clip.json and controller "Hero" is
// scenes/animations/Hero.controller.json, found through AssetPaths.
#include <map>
#include <memory>
#include <string>

#include "platform/anim/AnimatorController.h"

namespace lp {

class AnimationLibrary {
 public:
  static AnimationLibrary& Instance();

  static std::string ClipFile(const std::string& clipName);
  static std::string ControllerFile(const std::string& controllerName);

  // The clip or controller of that name, loaded on first use. Throws LoadError naming
  // the file and what is wrong in it; a failed load is tried again on the next call.
  std::shared_ptr<const AnimationClip> Clip(const std::string& clipName);
  std::shared_ptr<const AnimatorController> Controller(const std::string& controllerName);

  // Forgets what was loaded (for tests and reloading data); animators keep what they
  // already hold.
  void Clear();

 private:
  std::map<std::string, std::shared_ptr<const AnimationClip>> clips_;
  std::map<std::string, std::shared_ptr<const AnimatorController>> controllers_;
};

}  // namespace lp
