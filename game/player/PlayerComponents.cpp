/*
 * Makes the hero, his killer and his fireball known to the component registry, together with the
 * methods that can be called by name.
 */
#include "game/player/PlayerComponents.h"

#include "game/player/PlayerController.h"
#include "game/player/Player_Killer.h"
#include "game/player/Player_Projectile.h"
#include "platform/core/ComponentRegistry.h"

namespace leapling {

// The strings are the link to the data: a method renamed in C++ keeps working as long as its
// string stays, while a changed string breaks data that uses it. A method left out here is not
// registered for calls by name.
void RegisterPlayerComponents() {
  lp::ComponentRegistry::Instance()
      .Register<PlayerController>()
      .Method("NotSwimming", &PlayerController::NotSwimming)
      .Method("JumpButtonDown", &PlayerController::JumpButtonDown)
      .Method("JumpButtonUp", &PlayerController::JumpButtonUp)
      .Method("SetIsMoveLeft", &PlayerController::SetIsMoveLeft)
      .Method("SetIsMoveRight", &PlayerController::SetIsMoveRight)
      .Method("SetNotMoveLeft", &PlayerController::SetNotMoveLeft)
      .Method("SetNotMoveRight", &PlayerController::SetNotMoveRight)
      .Method("FreezeOnTransition", &PlayerController::FreezeOnTransition)
      .Method("UnfreezeAfterTransition", &PlayerController::UnfreezeAfterTransition);
  lp::ComponentRegistry::Instance().Register<Player_Killer>();
  lp::ComponentRegistry::Instance().Register<Player_Projectile>().Method("DestroyIt", &Player_Projectile::DestroyIt);
}

}  // namespace leapling
