/*
 * Drives the music player and checks it from two sides: the state it reports, and what SDL_mixer
 * says about the channel kept for music. Most tests use the player of the fixture's world; the
 * last makes a second world to see the music end with it. The mixer is shared by the whole
 * process, so its channels can be read directly whichever world started the sound.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include "AudioFixture.h"
#include "platform/audio/MusicPlayer.h"

namespace audiotest {
namespace {

class MusicPlayerTest : public AudioFixture {
 protected:
  lp::MusicPlayer& music() { return world.System<lp::MusicPlayer>(); }
  // A volume of -1 asks SDL_mixer for the current value without changing it. The scale runs from 0
  // to 128.
  static int MusicChannelVolume() { return Mix_Volume(lp::AudioDevice::kMusicChannel, -1); }
};

TEST_F(MusicPlayerTest, PlayPauseResumeStopMoveThroughTheirStates) {
  using State = lp::MusicPlayer::State;
  EXPECT_EQ(music().state(), State::Stopped);

  music().Play({"long"});
  EXPECT_EQ(music().state(), State::Playing);
  EXPECT_EQ(music().clip().name, "long");
  EXPECT_TRUE(music().isAudible());

  music().Pause();
  EXPECT_EQ(music().state(), State::Paused);
  EXPECT_FALSE(music().isAudible());

  music().Resume();
  EXPECT_EQ(music().state(), State::Playing);
  EXPECT_TRUE(music().isAudible());

  music().Stop();
  EXPECT_EQ(music().state(), State::Stopped);
  EXPECT_TRUE(music().clip().name.empty());
  EXPECT_FALSE(music().isAudible());
}

TEST_F(MusicPlayerTest, PauseAndResumeOnlyApplyWhereTheyMakeSense) {
  using State = lp::MusicPlayer::State;
  music().Pause();
  EXPECT_EQ(music().state(), State::Stopped);
  music().Resume();
  EXPECT_EQ(music().state(), State::Stopped);
  EXPECT_FALSE(music().isAudible());

  music().Play({"long"});
  music().Resume();
  EXPECT_EQ(music().state(), State::Playing);
}

TEST_F(MusicPlayerTest, PlayingAnotherThemeReplacesTheFirst) {
  music().Play({"long"});
  music().Play({"tone"});
  EXPECT_EQ(music().clip().name, "tone");
  int sounding = 0;
  // Passing -1 returns the channel count and allocates nothing. Mix_Playing also counts paused
  // channels, so a first theme that was merely paused would make the sum 2.
  for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch) sounding += Mix_Playing(ch);
  EXPECT_EQ(sounding, 1);
}

TEST_F(MusicPlayerTest, MusicLoopsPastTheEndOfItsClip) {
  music().Play({"short"});
  // The mixer plays in real time, so this proves looping only while the "short" clip lasts less
  // than 300 ms.
  SDL_Delay(300);
  EXPECT_TRUE(music().isAudible());
}

TEST_F(MusicPlayerTest, VolumeIsClampedAndKeptAcrossThemes) {
  // Set before anything plays, so the level has to be applied when the theme starts: 0.75 * 128 =
  // 96.
  music().SetVolume(0.75f);
  music().Play({"long"});
  EXPECT_EQ(MusicChannelVolume(), 96);
  music().SetVolume(1.5f);
  EXPECT_FLOAT_EQ(music().volume(), 1.f);
  EXPECT_EQ(MusicChannelVolume(), 128);
  music().SetVolume(0.f);
  music().Play({"tone"});
  EXPECT_EQ(MusicChannelVolume(), 0);
}

TEST_F(MusicPlayerTest, SoundSourcesNeitherTakeNorStopTheMusicChannel) {
  music().Play({"long"});
  lp::AudioSource* source = MakeSource();
  // Takes up the source channels one by one. Each start must succeed, or the refusal that follows
  // would not show that the channels had run out.
  for (int i = 0; i < lp::AudioDevice::SourceChannelCount(); ++i) ASSERT_TRUE(source->PlayOneShot({"long"}));
  EXPECT_FALSE(source->PlayOneShot({"long"}));
  source->Stop();
  EXPECT_TRUE(music().isAudible());
}

TEST_F(MusicPlayerTest, MusicEndsWithItsWorld) {
  {
    // The inner scope ends this world before the last check, while the fixture's own world lives
    // on.
    lp::World other;
    other.System<lp::MusicPlayer>().Play({"long"});
    EXPECT_TRUE(Mix_Playing(lp::AudioDevice::kMusicChannel));
  }
  EXPECT_FALSE(Mix_Playing(lp::AudioDevice::kMusicChannel));
}

}  // namespace
}  // namespace audiotest
