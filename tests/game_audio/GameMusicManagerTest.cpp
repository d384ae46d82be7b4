/*
 * Drives the music manager through theme changes, pause, mute, fade-out, scene loads and duplicate
 * copies. The checks compare two sides that have to agree: the manager's own state number, theme
 * and default volume, and the world's MusicPlayer with its clip, playback state and actual volume.
 * A fade is started by writing the manager's state field, and it advances only as the world's
 * frames are run.
 */
#include <string>

#include "AudioPlayersFixture.h"
#include "platform/core/GameObject.h"

namespace audioplayerstest {
namespace {

using leapling::GameMusicManager;
using PlayerState = lp::MusicPlayer::State;

class GameMusicManagerTest : public AudioPlayersFixture {
 protected:
  void SetUp() override {
    // The base opens the sound device before the manager is made from its prefab.
    AudioPlayersFixture::SetUp();
    manager = MakeMusicManager();
    ASSERT_NE(manager, nullptr);
  }
  // Frames until the fade-out has ended (state no longer 2), at most `limit`.
  int FramesUntilFadeEnds(int limit = 200) {
    int frames = 0;
    // The limit ends the loop even if the fade never does, so a stuck fade fails the caller's time
    // check and does not hang the run.
    while (manager->state == GameMusicManager::kFadingOut && frames < limit) {
      Frames();
      ++frames;
    }
    return frames;
  }

  GameMusicManager* manager = nullptr;
};

TEST_F(GameMusicManagerTest, StartsStoppedAtFullVolumeAsTheLiveInstance) {
  EXPECT_EQ(GameMusicManager::InstanceIn(world), manager);
  EXPECT_EQ(manager->state, 0);
  EXPECT_FALSE(manager->isMuted);
  EXPECT_FLOAT_EQ(manager->defaultVol, 1);
  EXPECT_EQ(manager->ThemeName(), nullptr);
  EXPECT_EQ(music().state(), PlayerState::Stopped);
  EXPECT_TRUE(manager->gameObject()->isPersistent()) << "the music player survives scene loads";
}

// What Play(index) must leave behind in the manager and in the music player.
struct ThemeCase {
  int index;
  const char* field;
  const char* clip;
  float defaultVol;
  int state;
};

TEST_F(GameMusicManagerTest, EachIndexStartsItsThemeFromTheBeginningAtItsOwnVolume) {
  // Index 0, the menu theme, gives state 1; the other five give state 3. The volumes differ by
  // theme, so one left over from an earlier case would be noticed in most rows.
  const ThemeCase cases[] = {
      {0, "MainMenuTheme", "music_menu", 1.0f, 1},          {1, "MainTheme", "music_main", 1.0f, 3},
      {2, "UnderWorldTheme", "music_underworld", 0.95f, 3}, {3, "CastleTheme", "music_castle", 0.75f, 3},
      {4, "UnderWaterTheme", "music_underwater", 0.85f, 3}, {5, "DesertTheme", "music_desert", 0.84f, 3},
  };
  for (const ThemeCase& c : cases) {
    SCOPED_TRACE(c.field);
    // Stopping first means that the Playing state checked below can only come from this Play.
    manager->Stop();
    manager->Play(c.index);
    EXPECT_STREQ(manager->ThemeName(), c.field);
    EXPECT_EQ(music().clip().name, c.clip);
    EXPECT_EQ(music().state(), PlayerState::Playing);
    EXPECT_FLOAT_EQ(manager->defaultVol, c.defaultVol);
    EXPECT_FLOAT_EQ(music().volume(), c.defaultVol);
    EXPECT_EQ(manager->state, c.state);
  }
}

TEST_F(GameMusicManagerTest, AnIndexOutsideTheTableRestartsTheCurrentThemeKeepingStateAndVolume) {
  manager->Play(3);
  manager->Pause();
  // A volume other than the theme's 0.75 shows whether Play applies it again. Only the first pass
  // starts from this volume and from a paused player.
  music().SetVolume(0.2f);
  // 6 lies just past the last theme, 5, and -1 just before the first.
  for (int index : {7, 6, -1}) {
    SCOPED_TRACE(index);
    manager->Play(index);
    EXPECT_EQ(manager->state, GameMusicManager::kPaused) << "the state is left alone";
    EXPECT_STREQ(manager->ThemeName(), "CastleTheme");
    EXPECT_FLOAT_EQ(manager->defaultVol, 0.75f);
    EXPECT_FLOAT_EQ(music().volume(), 0.75f) << "the volume is applied again";
    EXPECT_EQ(music().state(), PlayerState::Playing) << "playback starts again";
    EXPECT_EQ(music().clip().name, "music_castle");
  }
}

TEST_F(GameMusicManagerTest, AnIndexOutsideTheTableBeforeAnyThemeStartsNothing) {
  manager->Play(9);
  EXPECT_EQ(manager->state, 0);
  EXPECT_EQ(manager->ThemeName(), nullptr);
  EXPECT_EQ(music().state(), PlayerState::Stopped);
}

TEST_F(GameMusicManagerTest, PlayWhileMutedSetsTheThemesVolumeForLaterButStaysSilent) {
  // Play must not undo the mute: defaultVol takes the theme's 0.75 while the player stays at 0,
  // and Unmute then applies the stored value.
  manager->Mute();
  manager->Play(3);
  EXPECT_TRUE(manager->isMuted);
  EXPECT_FLOAT_EQ(manager->defaultVol, 0.75f);
  EXPECT_FLOAT_EQ(music().volume(), 0);
  EXPECT_EQ(music().state(), PlayerState::Playing) << "muted music runs on, unheard";

  manager->Unmute();
  EXPECT_FALSE(manager->isMuted);
  EXPECT_FLOAT_EQ(music().volume(), 0.75f);
}

TEST_F(GameMusicManagerTest, PauseResumeAndStopMoveTheStateAndThePlayer) {
  manager->Play(1);
  manager->Pause();
  EXPECT_EQ(manager->state, 4);
  EXPECT_EQ(music().state(), PlayerState::Paused);

  manager->Resume();
  EXPECT_EQ(manager->state, 3);
  EXPECT_EQ(music().state(), PlayerState::Playing);
  EXPECT_EQ(music().clip().name, "music_main") << "resume continues the same theme";

  manager->Stop();
  EXPECT_EQ(manager->state, 0);
  EXPECT_EQ(music().state(), PlayerState::Stopped);
}

TEST_F(GameMusicManagerTest, FadeOutTakesTwoThirdsOfASecondFromFullVolumeAndLeavesTheThemeRunning) {
  manager->Play(1);
  manager->state = GameMusicManager::kFadingOut;
  Frames();
  // One frame takes 1.5 / 60 = 0.025 off the volume and leaves 0.975.
  EXPECT_NEAR(music().volume(), 1 - 1.5f / 60, 1e-5);

  // The added 1 is the frame already run above. At 0.025 a frame, volume 1 lasts about 40 frames,
  // or 2/3 s; the tolerance leaves room for one frame of rounding.
  int frames = 1 + FramesUntilFadeEnds();
  EXPECT_NEAR(frames / 60.0, 2.0 / 3.0, 1.01 / 60) << "1.5 volume per second";
  EXPECT_EQ(manager->state, 0);
  EXPECT_FLOAT_EQ(music().volume(), 0);
  EXPECT_EQ(music().state(), PlayerState::Playing) << "the fade silences the theme but does not stop it";
  EXPECT_EQ(music().clip().name, "music_main");
}

TEST_F(GameMusicManagerTest, FadeFromAQuieterThemeEndsSooner) {
  manager->Play(3);
  manager->state = GameMusicManager::kFadingOut;
  // 0.75 at 0.025 a frame lasts about 30 frames, half a second.
  EXPECT_NEAR(FramesUntilFadeEnds() / 60.0, 0.75 / 1.5, 1.01 / 60);
}

TEST_F(GameMusicManagerTest, FadeWhileMutedEndsOnTheNextFrame) {
  manager->Play(1);
  manager->Mute();
  // The muted player is already at 0, so the first fade step has nothing left to lower and ends
  // the fade.
  manager->state = GameMusicManager::kFadingOut;
  Frames();
  EXPECT_EQ(manager->state, 0);
  EXPECT_FLOAT_EQ(music().volume(), 0);
}

TEST_F(GameMusicManagerTest, UnmuteDuringAFadeRestoresTheVolumeAndTheFadeGoesOnFromThere) {
  manager->Play(1);
  manager->state = GameMusicManager::kFadingOut;
  // 20 frames of 0.025 bring the volume from 1 to 0.5.
  Frames(20);
  EXPECT_NEAR(music().volume(), 0.5f, 1e-4);

  manager->Unmute();
  EXPECT_FLOAT_EQ(music().volume(), 1);
  EXPECT_EQ(manager->state, GameMusicManager::kFadingOut);
  // This step has to start from the restored volume, giving 0.975; continuing from 0.5 would give
  // 0.475.
  Frames();
  EXPECT_NEAR(music().volume(), 1 - 1.5f / 60, 1e-5);
}

TEST_F(GameMusicManagerTest, TheVolumeOnlyFadesInStateTwo) {
  manager->Play(2);
  // These are the states other than kFadingOut. Ten frames of fading would have lowered 0.95 to
  // 0.7, so a fade in the wrong state cannot pass unnoticed.
  for (int state : {0, 1, 3, 4}) {
    SCOPED_TRACE(state);
    manager->state = state;
    Frames(10);
    EXPECT_FLOAT_EQ(music().volume(), 0.95f);
    EXPECT_EQ(manager->state, state);
  }
}

TEST_F(GameMusicManagerTest, ALaterCopyDestroysItsOwnObjectAndLeavesTheMusicAlone) {
  manager->Play(4);
  GameMusicManager* copy = MakeMusicManager();
  EXPECT_EQ(GameMusicManager::InstanceIn(world), manager);
  EXPECT_NE(copy, manager);
  // The duplicate is gone after this frame, so its pointer is compared before it and not used
  // again.
  Frames();
  EXPECT_EQ(world.FindObjectsOfType<GameMusicManager>(), std::vector<GameMusicManager*>{manager});
  EXPECT_EQ(manager->state, 3);
  EXPECT_EQ(music().state(), PlayerState::Playing);
  EXPECT_EQ(music().clip().name, "music_underwater");
}

TEST_F(GameMusicManagerTest, TheInstanceAndItsMusicOutliveASceneLoad) {
  // The loader gives an empty scene, so a manager found afterwards can only have been carried over
  // the load.
  world.SetSceneLoader([](lp::World&, const std::string&) { return std::vector<std::unique_ptr<lp::GameObject>>{}; });
  manager->Play(0);
  world.LoadSceneNow("next");
  EXPECT_EQ(GameMusicManager::InstanceIn(world), manager);
  EXPECT_EQ(world.FindObjectOfType<GameMusicManager>(), manager);
  EXPECT_EQ(manager->state, 1);
  EXPECT_EQ(music().state(), PlayerState::Playing);
}

TEST_F(GameMusicManagerTest, DestroyingTheInstanceFreesTheClassWideSlot) {
  world.Destroy(manager->gameObject());
  // A frame runs before the slot is read, so that the destruction can take effect. The manager
  // pointer must not be used from here on.
  Frames();
  EXPECT_EQ(GameMusicManager::InstanceIn(world), nullptr);
  // With the slot free, this copy becomes the instance and is not treated as a duplicate.
  GameMusicManager* next = MakeMusicManager();
  EXPECT_EQ(GameMusicManager::InstanceIn(world), next);
}

}  // namespace
}  // namespace audioplayerstest
