/*
 * Plays real clips through the dummy device and checks an AudioSource from two sides: its own
 * answers, such as isPlaying and oneShotCount, and the SDL_mixer channels, read through
 * SoundingVolumes. The second view shows sounds left running that the source no longer reports. A
 * source has one sound of its own, started by Play, and any number of one-shots that fit the free
 * channels. The 3 s clip serves where a sound must outlast the checks, the 0.05 s one where it
 * must end while the test waits.
 */
#include <SDL_mixer.h>

#include <algorithm>

#include "AudioFixture.h"
#include "platform/audio/AudioClipCache.h"
#include "platform/core/ComponentRegistry.h"

namespace audiotest {
namespace {

using AudioSourceTest = AudioFixture;

// Mixer volumes (0..128) of every sounding source channel, smallest first.
std::vector<int> SoundingVolumes() {
  std::vector<int> volumes;
  // Asking for -1 channels returns the current count without changing it, and a volume of -1
  // likewise only reads. The music channel is skipped. Mix_Playing also reports paused channels,
  // hence the second test.
  for (int ch = lp::AudioDevice::kMusicChannel + 1; ch < Mix_AllocateChannels(-1); ++ch)
    if (Mix_Playing(ch) && !Mix_Paused(ch)) volumes.push_back(Mix_Volume(ch, -1));
  // Which channel a sound gets is not part of what the tests promise, so the order is made
  // independent of it.
  std::sort(volumes.begin(), volumes.end());
  return volumes;
}

TEST_F(AudioSourceTest, PlayPauseUnPauseStopMoveThroughTheirStates) {
  lp::AudioSource* source = MakeSource();
  EXPECT_FALSE(source->isPlaying());

  source->Play();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FALSE(source->isPaused());

  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(source->isPaused());

  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FALSE(source->isPaused());

  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FALSE(source->isPaused());

  // Stop has to forget the pause as well; UnPause may only resume a sound that is still held.
  source->UnPause();
  EXPECT_FALSE(source->isPlaying()) << "UnPause after Stop must not bring the clip back";
}

TEST_F(AudioSourceTest, PlayWhilePausedStartsAgainUnpaused) {
  lp::AudioSource* source = MakeSource();
  source->Play();
  source->Pause();
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FALSE(source->isPaused());
  EXPECT_EQ(SoundingVolumes().size(), 1u) << "a restart reuses the source's one own sound";
}

TEST_F(AudioSourceTest, StopAlsoStopsTheOneShots) {
  lp::AudioSource* source = MakeSource();
  source->Play();
  EXPECT_TRUE(source->PlayOneShot({"long"}, 1));
  EXPECT_TRUE(source->PlayOneShot({"tone"}, 0.5f));
  EXPECT_EQ(source->oneShotCount(), 2);
  // The source's own clip and the two one-shots, on three channels.
  EXPECT_EQ(SoundingVolumes().size(), 3u);

  source->Stop();
  EXPECT_EQ(source->oneShotCount(), 0);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(SoundingVolumes().empty());
}

TEST_F(AudioSourceTest, PauseHoldsOneShotsButNewOnesStillSound) {
  lp::AudioSource* source = MakeSource();
  source->PlayOneShot({"long"});
  // Nothing was started with Play, so this shows that pausing reaches one-shots without an own
  // sound.
  source->Pause();
  EXPECT_TRUE(SoundingVolumes().empty());
  EXPECT_EQ(source->oneShotCount(), 1) << "a held one-shot is still the source's";

  // A click on the pause panel goes through the paused sound player and must be heard.
  EXPECT_TRUE(source->PlayOneShot({"long"}));
  EXPECT_EQ(SoundingVolumes().size(), 1u);

  // The held one-shot joins the one started during the pause, which kept sounding.
  source->UnPause();
  EXPECT_EQ(SoundingVolumes().size(), 2u);
}

TEST_F(AudioSourceTest, OneClipEndsByItselfUnlessItLoops) {
  lp::AudioSource* once = MakeSource("short");
  lp::AudioSource* looping = MakeSource("short");
  // Set before Play, so that the sound starts out looping.
  looping->loop = true;
  once->Play();
  looping->Play();
  // Waits in real time, because the mixer plays on its own clock and not by the world's frames.
  EXPECT_TRUE(WaitFor([&] { return !once->isPlaying(); })) << "a 50 ms clip should end";
  // The loop has had at least as long as the clip that ended and keeps going.
  EXPECT_TRUE(looping->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsEndByThemselves) {
  lp::AudioSource* source = MakeSource();
  source->PlayOneShot({"short"});
  source->PlayOneShot({"short"});
  EXPECT_TRUE(WaitFor([&] { return source->oneShotCount() == 0; }));
}

TEST_F(AudioSourceTest, SoundsFollowTheVolumeFieldByTheEndOfTheFrame) {
  lp::AudioSource* source = MakeSource();
  source->volume = 0.8f;
  source->Play();
  source->PlayOneShot({"long"}, 0.755f);
  // 0.8 × 0.755 = 0.604 of full volume 128.
  EXPECT_EQ(SoundingVolumes(), (std::vector<int>{77, 102}));

  source->volume = 0;  // how a mute is written
  Frame();
  // Two zeros and not an empty list: a muted sound keeps its channel and goes on playing silently.
  EXPECT_EQ(SoundingVolumes(), (std::vector<int>{0, 0}));

  source->volume = 1;
  Frame();
  // The one-shot keeps its own factor: 1 × 0.755 × 128 is 96.6, rounded to 97.
  EXPECT_EQ(SoundingVolumes(), (std::vector<int>{97, 128}));
}

TEST_F(AudioSourceTest, OneShotLoudnessIsCappedAtFullVolume) {
  lp::AudioSource* source = MakeSource();
  source->volume = 0.9f;
  source->PlayOneShot({"long"}, 2.f);
  // The product is capped, 0.9 × 2 = 1.8 becoming 1. Capping the factor 2 first would give 0.9 ×
  // 128, about 115.
  EXPECT_EQ(SoundingVolumes(), (std::vector<int>{128}));
}

TEST_F(AudioSourceTest, MissingOrEmptyClipsPlayNothing) {
  lp::AudioSource* source = MakeSource("noSuchSound");
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FALSE(source->PlayOneShot({"noSuchSound"}));
  EXPECT_FALSE(source->PlayOneShot({""}));
  EXPECT_FALSE(source->PlayOneShot({"Long"})) << "names are matched exactly";
  EXPECT_TRUE(SoundingVolumes().empty());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsTheClipWheneverTheObjectIsSwitchedOn) {
  // Built outside the world so that the clip is in place before the object wakes. MakeSource
  // assigns the clip after adding the component to a live object, which is why its sources start
  // silent.
  auto object = std::make_unique<lp::GameObject>("Jukebox");
  auto* source = object->AddComponent<lp::AudioSource>();
  source->clip = {"long"};
  lp::GameObject* live = world.Adopt(std::move(object));
  EXPECT_TRUE(source->isPlaying());

  live->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  live->SetActive(true);
  EXPECT_TRUE(source->isPlaying());

  auto quiet = std::make_unique<lp::GameObject>("Quiet");
  auto* silent = quiet->AddComponent<lp::AudioSource>();
  silent->clip = {"long"};
  silent->playOnAwake = false;
  world.Adopt(std::move(quiet));
  EXPECT_FALSE(silent->isPlaying());
}

TEST_F(AudioSourceTest, SwitchingTheObjectOffStopsAndBlocksEverySound) {
  lp::AudioSource* source = MakeSource();
  source->Play();
  source->PlayOneShot({"long"});
  source->gameObject()->SetActive(false);
  EXPECT_TRUE(SoundingVolumes().empty());
  EXPECT_EQ(source->oneShotCount(), 0);
  EXPECT_FALSE(source->PlayOneShot({"long"}));
  // An enabled component on an inactive object still may not sound.
  source->SetEnabled(true);
  source->Play();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ACopyOwnsItsOwnSounds) {
  lp::AudioSource* original = MakeSource();
  // The copy wakes with its clip already set, so with this left on it would start playing by
  // itself.
  original->playOnAwake = false;
  original->Play();
  lp::GameObject* copyObject = world.Instantiate(original->gameObject());
  auto* copy = copyObject->GetComponent<lp::AudioSource>();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->clip, original->clip);
  copy->PlayOneShot({"long"});
  copy->Stop();
  EXPECT_TRUE(original->isPlaying());
  // The copy's Stop ended its own one-shot and left the original's clip as the one sound.
  EXPECT_EQ(SoundingVolumes().size(), 1u);
}

TEST_F(AudioSourceTest, DataCanCallItsRegisteredMethods) {
  lp::AudioSource* source = MakeSource();
  lp::GameObject* object = source->gameObject();
  // The method is looked up by name on the object's components, with an empty argument list. The
  // fixture's RegisterAudioComponents call makes the names known.
  lp::MethodCall play{object, "Play", {}};
  lp::MethodCall pause{object, "Pause", {}};
  lp::MethodCall unpause{object, "UnPause", {}};
  lp::MethodCall stop{object, "Stop", {}};
  ASSERT_TRUE(play.Invoke());
  EXPECT_TRUE(source->isPlaying());
  ASSERT_TRUE(pause.Invoke());
  EXPECT_TRUE(source->isPaused());
  ASSERT_TRUE(unpause.Invoke());
  EXPECT_TRUE(source->isPlaying());
  ASSERT_TRUE(stop.Invoke());
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, EveryBusyChannelMakesTheNextOneShotFail) {
  lp::AudioSource* source = MakeSource();
  int channels = lp::AudioDevice::SourceChannelCount();
  ASSERT_GT(channels, 0);
  // The long clip keeps the earlier channels busy until the loop is done; a short one could end
  // and free its channel.
  for (int i = 0; i < channels; ++i) ASSERT_TRUE(source->PlayOneShot({"long"})) << "one-shot " << i;
  // A one-shot without a free channel is refused and must not cut off a sound already playing.
  EXPECT_FALSE(source->PlayOneShot({"long"}));
  EXPECT_EQ(source->oneShotCount(), channels);
}

TEST_F(AudioSourceTest, ClosingTheDeviceEndsEverySoundSafely) {
  lp::AudioSource* source = MakeSource();
  source->Play();
  source->PlayOneShot({"long"});
  lp::AudioDevice::Close();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->oneShotCount(), 0);
  source->Stop();
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  // Closing also empties the clip cache, so clips have to be loaded again after a reopen.
  EXPECT_EQ(lp::AudioClipCache::LoadedCount(), 0u);

  // After reopening, the old sounds stay gone and the source's calls touch no one else.
  lp::AudioDeviceSettings settings;
  settings.driver = "dummy";
  ASSERT_TRUE(lp::AudioDevice::Open(settings));
  lp::AudioSource* other = MakeSource();
  // The new sound may get the very channel the old source once used. If that source still held on
  // to the channel number, its Stop would silence this one.
  other->Play();
  EXPECT_FALSE(source->isPlaying());
  source->Stop();
  EXPECT_TRUE(other->isPlaying());
}

}  // namespace
}  // namespace audiotest
