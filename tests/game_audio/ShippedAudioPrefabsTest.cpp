// The sound players as the scenes bring them: every clip they name is a sound the build
// renders.
#include "AudioPlayersFixture.h"
#include "platform/audio/AudioClipCache.h"

namespace audioplayerstest {
namespace {

class ShippedAudioPrefabsTest : public AudioPlayersFixture {};

// A failed ASSERT leaves only this helper, so a caller's loop still goes on to its next clip. It
// also keeps an empty name from being looked up.
void ExpectRendered(const lp::AudioClipRef& clip, const char* field) {
  SCOPED_TRACE(field);
  ASSERT_FALSE(clip.name.empty());
  EXPECT_TRUE(lp::AudioClipCache::ResolvePath(clip.name).has_value())
      << "'" << clip.name << "' is not a rendered sound (build the 'sounds' target)";
}

TEST_F(ShippedAudioPrefabsTest, TheSoundPlayerHasAClipForEveryEffectAndAnAudibleVolume) {
  leapling::GameSoundManager* sounds = MakeSoundManager();
  EXPECT_GT(sounds->volume, 0);
  EXPECT_LE(sounds->volume, 1);
  EXPECT_FALSE(sounds->audioSource->playOnAwake);
  // The effect table holds pointers to members, so each entry picks that effect's clip field out
  // of this manager.
  for (const auto& effect : leapling::GameSoundManager::Effects()) ExpectRendered(sounds->*effect.clip, effect.name);
}

TEST_F(ShippedAudioPrefabsTest, TheMusicPlayerHasEveryTheme) {
  leapling::GameMusicManager* music = MakeMusicManager();
  for (int index = 0; index < leapling::GameMusicManager::kThemeCount; ++index) {
    music->Play(index);
    // The local variable hides the fixture's music(), hence this->. The clip is read from the
    // player, where Play has just put it.
    ExpectRendered(this->music().clip(), music->ThemeName());
  }
}

}  // namespace
}  // namespace audioplayerstest
