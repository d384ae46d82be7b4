/*
 * Builds the sound and music sections of the report as JSON and adds them as callbacks, so that
 * the values are those of the moment a callback runs.
 */
#include "game/audio/AudioReport.h"

#include "game/audio/GameMusicManager.h"
#include "game/audio/GameSoundManager.h"
#include "platform/app/Report.h"
#include "platform/core/World.h"

namespace leapling {

nlohmann::json AudioReport::SoundsSection() {
  nlohmann::json sounds = nlohmann::json::object();
  for (const auto& [name, count] : GameSoundManager::PlayCounts()) sounds[name] = count;
  return sounds;
}

nlohmann::json AudioReport::MusicSection() {
  const GameMusicManager* music = GameMusicManager::InstanceIn(*lp::World::Current());
  if (!music) return nullptr;
  const char* theme = music->ThemeName();
  // A missing theme name is turned into a JSON null by hand, because a JSON string cannot be built
  // from a null char pointer.
  return {{"state", music->state}, {"theme", theme ? nlohmann::json(theme) : nlohmann::json(nullptr)}};
}

void AudioReport::AddSections() {
  lp::Report::AddSection("sounds", [] { return SoundsSection(); });
  lp::Report::AddSection("music", [] { return MusicSection(); });
}

}  // namespace leapling
