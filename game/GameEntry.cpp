// The game's side of the program: every game component class, the map loader, the
// report sections and the end-of-level condition.
#include "platform/app/GameEntry.h"

#include "game/GameComponents.h"
#include "game/audio/AudioReport.h"
#include "game/level/LevelReport.h"
#include "game/level/LevelMapLoader.h"
#include "game/player/PlayerReport.h"
#include "game/progress/ProgressReport.h"
#include "platform/core/World.h"

namespace lp {

GameHooks RegisterGame() {
  leapling::RegisterGameComponents();
  leapling::LevelMapLoader::Install();
  leapling::LevelReport::AddSections();
  leapling::PlayerReport::AddSections();
  leapling::ProgressReport::AddSections();
  leapling::AudioReport::AddSections();
  GameHooks hooks;
  hooks.levelEnded = [] { return leapling::LevelReport::LevelEnded(*World::Current()); };
  return hooks;
}

}  // namespace lp
