/*
 * Opens, reopens and closes the sound device on SDL's dummy driver, and checks what clips, sources
 * and the music player do with and without it. The device, the clip cache and the asset roots are
 * static and outlive a test, so the fixture closes the device and puts the roots back after each
 * one. The tests then differ mainly in the driver they ask for and in whether falling back is
 * allowed.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioClipCache.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/MusicPlayer.h"
#include "platform/core/AssetPaths.h"
#include "platform/core/World.h"

namespace {

// Each test closes the device however it ends.
class AudioDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedRoots_ = lp::AssetPaths::Roots();
    lp::AssetPaths::SetRoots({std::string(LEAPLING_SOURCE_DIR) + "/tests/audio/data"});
  }
  void TearDown() override {
    lp::AudioDevice::Close();
    lp::AssetPaths::SetRoots(savedRoots_);
  }
  // Sets just the two fields the tests vary and leaves the rest at their defaults, which the
  // channel count check relies on.
  static lp::AudioDeviceSettings Driver(const std::string& name, bool fallBack) {
    lp::AudioDeviceSettings settings;
    settings.driver = name;
    settings.fallBackToDummy = fallBack;
    return settings;
  }

 private:
  std::vector<std::string> savedRoots_;
};

TEST_F(AudioDeviceTest, OpensTheDummyDriverAndCanBeOpenedAndClosedTwice) {
  ASSERT_TRUE(lp::AudioDevice::Open(Driver("dummy", false)));
  // Opening a device that is already open reports success, and the second Close below must do no
  // harm.
  EXPECT_TRUE(lp::AudioDevice::Open(Driver("dummy", false)));
  EXPECT_EQ(lp::AudioDevice::DriverName(), "dummy");
  // One mixer channel is kept for music, so sources get one fewer than the mixer has.
  EXPECT_EQ(lp::AudioDevice::SourceChannelCount(), lp::AudioDeviceSettings{}.mixChannels - 1);
  EXPECT_GT(lp::AudioDevice::OutputFrequency(), 0);
  lp::AudioDevice::Close();
  lp::AudioDevice::Close();
  EXPECT_FALSE(lp::AudioDevice::IsOpen());
  EXPECT_EQ(lp::AudioDevice::SourceChannelCount(), 0);
  EXPECT_TRUE(lp::AudioDevice::Open(Driver("dummy", false)));
}

TEST_F(AudioDeviceTest, AnUnavailableDriverFallsBackToTheDummyOne) {
  ASSERT_TRUE(lp::AudioDevice::Open(Driver("no-such-driver", true)));
  EXPECT_EQ(lp::AudioDevice::DriverName(), "dummy");
}

TEST_F(AudioDeviceTest, WithoutAnyDeviceEverythingIsASilentNoOp) {
  ASSERT_FALSE(lp::AudioDevice::Open(Driver("no-such-driver", false)));
  EXPECT_FALSE(lp::AudioDevice::IsOpen());
  // Loading a clip needs the open device, whereas finding its path needs only the asset roots.
  EXPECT_EQ(lp::AudioClipCache::Get({"tone"}), nullptr);
  EXPECT_TRUE(lp::AudioClipCache::ResolvePath("tone").has_value()) << "files are still found";

  lp::World world;
  auto* source = world.CreateObject("Speaker")->AddComponent<lp::AudioSource>();
  source->clip = {"tone"};
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FALSE(source->PlayOneShot({"tone"}));
  source->Pause();
  source->UnPause();
  source->Stop();
  world.Step(1.f / 60.f);

  auto& music = world.System<lp::MusicPlayer>();
  music.Play({"tone"});
  EXPECT_TRUE(music.isPlaying()) << "the music player keeps its state without a device";
  EXPECT_FALSE(music.isAudible());
  music.Pause();
  EXPECT_TRUE(music.isPaused());
}

// The data folder offers tone as OGG only, so the bare name has to pass over the absent WAV, and
// asking for tone.wav by its full name finds nothing.
TEST_F(AudioDeviceTest, ClipsResolveByNameToWavThenOgg) {
  ASSERT_TRUE(lp::AudioDevice::Open(Driver("dummy", false)));
  const lp::AudioClip* tone = lp::AudioClipCache::Get({"tone"});
  ASSERT_NE(tone, nullptr) << "tests/audio/data/sound/tone.ogg should load";
  EXPECT_NEAR(tone->durationSeconds(), 0.5, 0.01);
  EXPECT_EQ(lp::AudioClipCache::Get({"tone.ogg"}) != nullptr, true);
  EXPECT_EQ(lp::AudioClipCache::Get({"tone"}), tone) << "a clip is loaded once";
  EXPECT_EQ(lp::AudioClipCache::Get({"tone.wav"}), nullptr);
  EXPECT_EQ(lp::AudioClipCache::Get({"missing"}), nullptr);
  // The two names that loaded, "tone" and "tone.ogg", count separately; the repeated request and
  // the two failed ones add nothing.
  EXPECT_EQ(lp::AudioClipCache::LoadedCount(), 2u);
}

}  // namespace
