#include "AudioPlayersFixture.h"

#include <SDL_mixer.h>

#include "game/audio/GameAudioComponents.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/AssetPaths.h"
#include "platform/core/GameObject.h"
#include "platform/data/PrefabLibrary.h"

namespace audioplayerstest {

void AudioPlayersFixture::SetUp() {
  savedRoots_ = lp::AssetPaths::Roots();
  lp::AssetPaths::SetRoots({LEAPLING_SOURCE_DIR, std::string(LEAPLING_BINARY_DIR) + "/generated"});
  lp::AudioDeviceSettings settings;
  settings.driver = "dummy";
  ASSERT_TRUE(lp::AudioDevice::Open(settings));
  leapling::RegisterGameAudioComponents();
  leapling::GameSoundManager::ResetPlayCounts();
  lp::PrefabLibrary::Clear();
}

void AudioPlayersFixture::TearDown() {
  lp::AudioDevice::Close();
  lp::AssetPaths::SetRoots(savedRoots_);
}

lp::GameObject* AudioPlayersFixture::InstantiatePrefab(const std::string& name) {
  return world.Instantiate(&lp::PrefabLibrary::Get(name));
}

leapling::GameSoundManager* AudioPlayersFixture::MakeSoundManager() {
  return InstantiatePrefab("GameSoundManager")->GetComponent<leapling::GameSoundManager>();
}

leapling::GameMusicManager* AudioPlayersFixture::MakeMusicManager() {
  return InstantiatePrefab("GameMusicManager")->GetComponent<leapling::GameMusicManager>();
}

void AudioPlayersFixture::Frames(int count) {
  for (int i = 0; i < count; ++i) world.Step(1.f / 60.f);
}

std::vector<int> AudioPlayersFixture::SoundingChannelVolumes() {
  std::vector<int> volumes;
  for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel)
    if (Mix_Playing(channel) && !Mix_Paused(channel)) volumes.push_back(Mix_Volume(channel, -1));
  return volumes;
}

}  // namespace audioplayerstest
