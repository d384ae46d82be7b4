/*
 * Plays effects by name on the sound manager and checks what comes of it: the one-shots held by
 * its AudioSource, the volumes of the sounding mixer channels, and the play counts. The counts
 * belong to the class and not to one manager, so the exact numbers expected here hold only if
 * counting starts from zero for each test.
 */
#include <cmath>
#include <string>

#include "AudioPlayersFixture.h"
#include "platform/audio/MixerChannels.h"

namespace audioplayerstest {
namespace {

using leapling::GameSoundManager;

class GameSoundManagerTest : public AudioPlayersFixture {
 protected:
  void SetUp() override {
    AudioPlayersFixture::SetUp();
    sounds = MakeSoundManager();
    ASSERT_NE(sounds, nullptr);
    ASSERT_NE(sounds->audioSource, nullptr) << "the player takes its object's AudioSource on creation";
  }
  int OneShots() const { return sounds->audioSource->oneShotCount(); }

  GameSoundManager* sounds = nullptr;
};

// An effect's name as Play takes it, and the share of the master volume it should sound at.
struct EffectLoudness {
  const char* name;
  float factor;
};

// Each effect's loudness relative to the player's master volume.
constexpr EffectLoudness kLoudness[] = {
    {"collectableAppears", 0.7f}, {"coinEarned", 0.8f},      {"floatingCoinCollected", 0.5f},
    {"playerJumps", 0.5f},        {"playerShoots", 0.4f},    {"bulletExplodes", 0.65f},
    {"TransitUp", 0.5f},          {"TransitDown", 0.66f},    {"enemyKilled", 0.755f},
    {"enemyFlattened", 0.5f},     {"brickBumped", 0.95f},    {"brickSmashed", 0.665f},
    {"flagPulled", 0.48f},        {"playerDies", 0.62f},     {"starAppears", 0.82f},
    {"clockTicking", 0.56f},      {"fireball", 1.0f},        {"cannon", 1.0f},
    {"springDown", 0.78f},        {"springUp", 0.72f},       {"buttonClicked", 0.33f},
    {"balloon", 1.0f},
};

TEST_F(GameSoundManagerTest, EveryEffectPlaysOnceAtMasterVolumeTimesItsOwnFactor) {
  sounds->volume = 0.8f;
  for (const EffectLoudness& effect : kLoudness) {
    SCOPED_TRACE(effect.name);
    // Ends the previous effect, so that the one-shot and the channel counted below belong to this
    // one alone.
    sounds->Stop();
    sounds->Play(effect.name);
    EXPECT_EQ(OneShots(), 1);
    // The expected level is master times factor, put through the mixer's own conversion:
    // playerJumps gives 0.8 x 0.5 = 0.4 of full. Comparing with a vector of one element also shows
    // that nothing else is sounding.
    EXPECT_EQ(SoundingChannelVolumes(), std::vector<int>{lp::MixerChannels::ToMixerVolume(0.8f * effect.factor)});
    EXPECT_EQ(GameSoundManager::PlayCounts().at(effect.name), 1);
  }
  // The at() calls above already found each listed name, so an equal size means the counts hold
  // exactly those names.
  EXPECT_EQ(GameSoundManager::PlayCounts().size(), std::size(kLoudness)) << "no names beyond the 22 effects";
}

TEST_F(GameSoundManagerTest, OnlyTheExactWholeNamePlays) {
  sounds->volume = 1;
  // Near misses in case, spacing and length, an empty name, and names that exist elsewhere: two of
  // the manager's own fields and a music clip.
  for (const char* name : {"EnemyKilled", "enemykilled", "enemyKilled ", " enemyKilled", "enemyKill", "", "volume",
                           "music_main", "audioSource"}) {
    SCOPED_TRACE(std::string("'") + name + "'");
    sounds->Play(name);
    EXPECT_EQ(OneShots(), 0);
  }
  // A wrong name that had been counted would show up here as an entry above 0.
  for (const auto& [name, count] : GameSoundManager::PlayCounts()) EXPECT_EQ(count, 0) << name;
}

TEST_F(GameSoundManagerTest, AnEffectWithoutAClipPlaysNothingAndIsNotCounted) {
  sounds->volume = 1;
  // Only the clip is taken away; the name stays known, so at() below still finds its entry.
  sounds->coinEarned = {};
  sounds->Play("coinEarned");
  EXPECT_EQ(OneShots(), 0);
  EXPECT_EQ(GameSoundManager::PlayCounts().at("coinEarned"), 0);
}

TEST_F(GameSoundManagerTest, EffectsOverlapAndCountPerName) {
  sounds->volume = 1;
  sounds->Play("playerJumps");
  sounds->Play("playerJumps");
  sounds->Play("coinEarned");
  EXPECT_EQ(OneShots(), 3);
  EXPECT_EQ(GameSoundManager::PlayCounts().at("playerJumps"), 2);
  EXPECT_EQ(GameSoundManager::PlayCounts().at("coinEarned"), 1);
}

TEST_F(GameSoundManagerTest, MuteSilencesSoundingAndLaterEffectsUntilUnmute) {
  sounds->volume = 1;
  sounds->Play("cannon");
  sounds->Mute();
  Frames();
  // Started after the mute and read without another frame, so it has to be silent from its start.
  sounds->Play("balloon");
  EXPECT_EQ(SoundingChannelVolumes(), (std::vector<int>{0, 0}));
  EXPECT_EQ(GameSoundManager::PlayCounts().at("balloon"), 1) << "a muted effect still plays, silently";

  sounds->Unmute();
  Frames();
  // Both effects have factor 1, so at master volume 1 they reach the mixer's maximum of 128.
  EXPECT_EQ(SoundingChannelVolumes(), (std::vector<int>{128, 128}));
}

TEST_F(GameSoundManagerTest, PauseHoldsEffectsUnPauseContinuesThemAndStopEndsThemAll) {
  sounds->volume = 1;
  sounds->Play("cannon");
  sounds->Play("balloon");
  sounds->Pause();
  EXPECT_TRUE(SoundingChannelVolumes().empty()) << "held effects are not sounding";
  EXPECT_EQ(OneShots(), 2) << "but they are kept";

  sounds->UnPause();
  EXPECT_EQ(SoundingChannelVolumes().size(), 2u);

  sounds->Stop();
  EXPECT_EQ(OneShots(), 0);
  EXPECT_TRUE(SoundingChannelVolumes().empty());
}

TEST_F(GameSoundManagerTest, PlayCountsAreClassWideAndSurviveThePlayersObject) {
  sounds->volume = 1;
  sounds->Play("flagPulled");
  // The first play must stay counted when its manager goes; the second manager's play then makes
  // 2.
  world.Destroy(sounds->gameObject());
  Frames();
  GameSoundManager* second = MakeSoundManager();
  second->Play("flagPulled");
  EXPECT_EQ(GameSoundManager::PlayCounts().at("flagPulled"), 2);
}

}  // namespace
}  // namespace audioplayerstest
