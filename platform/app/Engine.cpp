/*
 * Brings the engine up in a fixed order: component registration, physics settings, scene catalog,
 * then the game's own registration. A failure in the settings or the catalog ends the start with
 * an error text, before the game is registered.
 */
#include "platform/app/Engine.h"

#include "platform/anim/AnimationComponents.h"
#include "platform/audio/AudioComponents.h"
#include "platform/core/AssetPaths.h"
#include "platform/core/World.h"
#include "platform/data/SceneCatalog.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/render/RenderComponents.h"
#include "platform/ui/UIComponents.h"

namespace lp {

void RegisterEngineComponents() {
  RegisterPhysicsComponents();
  RegisterAnimationComponents();
  RegisterRenderComponents();
  RegisterUIComponents();
  RegisterAudioComponents();
}

bool LoadEngineSettings(std::string* error) {
  auto physics = AssetPaths::Resolve("scenes/physics.json");
  if (!physics) {
    *error = "scenes/physics.json: no such file in the data folders";
    return false;
  }
  return PhysicsSettings::Load(*physics, error);
}

bool StartEngine(const std::function<GameHooks()>& registerGame, GameHooks* hooks, std::string* error) {
  RegisterEngineComponents();
  if (!LoadEngineSettings(error)) return false;
  // Turns a LoadError from the catalog into the bool and error text used by the other steps.
  // registerGame runs outside the try, so its exceptions reach the caller.
  try {
    SceneCatalog::Load();
  } catch (const LoadError& e) {
    *error = e.what();
    return false;
  }
  *hooks = registerGame();
  return true;
}

}  // namespace lp
