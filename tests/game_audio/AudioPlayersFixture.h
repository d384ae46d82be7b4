#pragma once
// A world with the dummy sound device open, in a process set up as the program's (the
// game's data roots, its registrations), with the shipped sound-player prefabs at hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/audio/GameMusicManager.h"
#include "game/audio/GameSoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/MusicPlayer.h"
#include "platform/core/World.h"
#include "support/GameProcess.h"

namespace audioplayerstest {

class AudioPlayersFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A copy of the shipped prefab of that name, live in the world.
  lp::GameObject* InstantiatePrefab(const std::string& name);
  leapling::GameSoundManager* MakeSoundManager();
  leapling::GameMusicManager* MakeMusicManager();
  lp::MusicPlayer& music() { return world.System<lp::MusicPlayer>(); }

  // Runs `count` frames of 1/60 s.
  void Frames(int count = 1);

  // Mixer volume (0..128) of each channel now sounding (playing, not held), in channel order.
  static std::vector<int> SoundingChannelVolumes();

  leapling::testing::GameProcess process;
  lp::World world;
};

}  // namespace audioplayerstest
