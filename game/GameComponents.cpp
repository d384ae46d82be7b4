/*
 * Registers the game's component classes by handing over to one registration function per area,
 * from progress to collectables. No class is named here: each area lists its own, so a new area
 * needs a call of its own in this list.
 */
#include "game/GameComponents.h"

#include "game/audio/GameAudioComponents.h"
#include "game/enemies/EnemyComponents.h"
#include "game/level/LevelComponents.h"
#include "game/player/PlayerComponents.h"
#include "game/progress/ProgressComponents.h"
#include "game/services/ServicesComponents.h"
#include "game/ui/UiComponents.h"
#include "game/world/BlockComponents.h"
#include "game/world/CollectableComponents.h"
#include "game/world/WorldComponents.h"

namespace leapling {

void RegisterGameComponents() {
  RegisterProgressComponents();
  RegisterServicesComponents();
  RegisterGameAudioComponents();
  RegisterLevelComponents();
  RegisterEnemyComponents();
  RegisterWorldComponents();
  RegisterPlayerComponents();
  RegisterUiComponents();
  RegisterBlockComponents();
  RegisterCollectableComponents();
}

}  // namespace leapling
