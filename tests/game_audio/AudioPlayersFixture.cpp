/*
 * Opens the sound device on SDL's dummy driver around each test and builds the sound and music
 * managers from their prefabs in the fixture's world. Tests then step that world at a fixed frame
 * length and read the outcome back from the mixer's channels.
 */
#include "AudioPlayersFixture.h"

#include <SDL_mixer.h>

#include "platform/audio/AudioDevice.h"
#include "platform/core/GameObject.h"
#include "platform/data/PrefabLibrary.h"

namespace audioplayerstest {

void AudioPlayersFixture::SetUp() {
  lp::AudioDeviceSettings settings;
  settings.driver = "dummy";
  ASSERT_TRUE(lp::AudioDevice::Open(settings));
}

void AudioPlayersFixture::TearDown() { lp::AudioDevice::Close(); }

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
  // Passing -1 makes both Mix_AllocateChannels and Mix_Volume report without changing anything.
  // Mix_Playing still counts a paused channel as playing, hence the second condition.
  for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel)
    if (Mix_Playing(channel) && !Mix_Paused(channel)) volumes.push_back(Mix_Volume(channel, -1));
  return volumes;
}

}  // namespace audioplayerstest
