/*
 * Checks the JSON that the audio report gives for effects and for music, after driving the two
 * managers through their public calls and fields.
 */
#include "AudioPlayersFixture.h"
#include "game/audio/AudioReport.h"

namespace audioplayerstest {
namespace {

using leapling::AudioReport;

class AudioReportTest : public AudioPlayersFixture {};

TEST_F(AudioReportTest, SoundsListEveryEffectWithItsPlayedCount) {
  leapling::GameSoundManager* sounds = MakeSoundManager();
  sounds->volume = 1;
  sounds->Play("playerJumps");
  sounds->Play("playerJumps");
  // Differs from the effect's name only in its first letter, so it must neither raise that count
  // to 3 nor add an entry.
  sounds->Play("PlayerJumps");
  sounds->Play("clockTicking");

  nlohmann::json report = AudioReport::SoundsSection();
  EXPECT_EQ(report.size(), 22u);
  EXPECT_EQ(report["playerJumps"], 2);
  EXPECT_EQ(report["clockTicking"], 1);
  EXPECT_EQ(report["balloon"], 0);
  EXPECT_FALSE(report.contains("PlayerJumps"));
}

TEST_F(AudioReportTest, MusicGivesTheStateAndTheCurrentThemesName) {
  EXPECT_TRUE(AudioReport::MusicSection().is_null()) << "no music player yet";

  leapling::GameMusicManager* manager = MakeMusicManager();
  EXPECT_EQ(AudioReport::MusicSection(), (nlohmann::json{{"state", 0}, {"theme", nullptr}}));

  manager->Play(5);
  // No frame runs after this, so the fade cannot advance and the report must show 2.
  manager->state = leapling::GameMusicManager::kFadingOut;
  EXPECT_EQ(AudioReport::MusicSection(), (nlohmann::json{{"state", 2}, {"theme", "DesertTheme"}}));
}

}  // namespace
}  // namespace audioplayerstest
