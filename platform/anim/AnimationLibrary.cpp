/*
 * Maps clip and controller names to files, reads them on demand and shares the results as const
 * objects. Loading a controller can load clips too, since its reader receives a callback into
 * Clip() and so draws on the same cache. The caches belong to the library instance of the current
 * EngineContext.
 */
#include "platform/anim/AnimationLibrary.h"

#include "platform/anim/ClipReader.h"
#include "platform/anim/ControllerReader.h"
#include "platform/core/EngineContext.h"
#include "platform/data/JsonFile.h"

namespace lp {

namespace {
const std::string kFolder = "scenes/animations/";
}  // namespace

AnimationLibrary& AnimationLibrary::Instance() { return EngineContext::Current().Get<AnimationLibrary>(); }

std::string AnimationLibrary::ClipFile(const std::string& clipName) { return kFolder + clipName + ".clip.json"; }

std::string AnimationLibrary::ControllerFile(const std::string& controllerName) {
  return kFolder + controllerName + ".controller.json";
}

std::shared_ptr<const AnimationClip> AnimationLibrary::Clip(const std::string& clipName) {
  if (auto it = clips_.find(clipName); it != clips_.end()) return it->second;
  std::string file = ClipFile(clipName);
  auto clip = std::make_shared<const AnimationClip>(ClipReader::Read(JsonFile::Read(JsonFile::Locate(file)), clipName, file));
  // Stored only once reading has succeeded; an exception above leaves no entry behind.
  clips_[clipName] = clip;
  return clip;
}

std::shared_ptr<const AnimatorController> AnimationLibrary::Controller(const std::string& controllerName) {
  if (auto it = controllers_.find(controllerName); it != controllers_.end()) return it->second;
  std::string file = ControllerFile(controllerName);
  auto clips = [this](const std::string& clipName) { return Clip(clipName); };
  auto controller = std::make_shared<const AnimatorController>(
      ControllerReader::Read(JsonFile::Read(JsonFile::Locate(file)), controllerName, file, clips));
  controllers_[controllerName] = controller;
  return controller;
}

void AnimationLibrary::Clear() {
  // Objects still held elsewhere live on through their shared_ptr, so the next request for the
  // same name yields a second, separate object.
  clips_.clear();
  controllers_.clear();
}

}  // namespace lp
