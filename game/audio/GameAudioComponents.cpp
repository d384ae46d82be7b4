/*
 * Registers the sound and music players with the component registry, tying each callable method to
 * a text name, after the engine's audio components are registered.
 */
#include "game/audio/GameAudioComponents.h"

#include "game/audio/GameMusicManager.h"
#include "game/audio/GameSoundManager.h"
#include "platform/audio/AudioComponents.h"
#include "platform/core/ComponentRegistry.h"

namespace leapling {

void RegisterGameAudioComponents() {
  lp::RegisterAudioComponents();
  auto& registry = lp::ComponentRegistry::Instance();
  // Data refers to these strings, not to the C++ names, so changing a string breaks the data that
  // uses it.
  registry.Register<GameSoundManager>()
      .Method("Play", &GameSoundManager::Play)
      .Method("Stop", &GameSoundManager::Stop)
      .Method("Mute", &GameSoundManager::Mute)
      .Method("Unmute", &GameSoundManager::Unmute)
      .Method("Pause", &GameSoundManager::Pause)
      .Method("UnPause", &GameSoundManager::UnPause);
  // Held music continues through "Resume", where the sound player's counterpart is "UnPause".
  registry.Register<GameMusicManager>()
      .Method("Play", &GameMusicManager::Play)
      .Method("Pause", &GameMusicManager::Pause)
      .Method("Resume", &GameMusicManager::Resume)
      .Method("Stop", &GameMusicManager::Stop)
      .Method("Mute", &GameMusicManager::Mute)
      .Method("Unmute", &GameMusicManager::Unmute);
}

}  // namespace leapling
