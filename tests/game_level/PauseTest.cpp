/*
 * Plays a headless level into and out of a pause and checks what stops and what comes back. A
 * fixture test starts with the level in play; the pause changes the state at once, but the panel
 * answers only after its fade-in, and play returns only after the interface has faded in again. A
 * test that resumes from the shown panel therefore waits for pauseCompleted, gives the key or
 * click, then runs on to play. The tests outside the fixture build their own level, because they
 * need other settings or a moment before play.
 */
#include <gtest/gtest.h>

#include "support/LevelWorld.h"
#include "game/audio/GameMusicManager.h"
#include "game/audio/GameSoundManager.h"
#include "game/player/PlayerController.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/ui/Image.h"

namespace leapling::testing {
namespace {

using State = LevelManager::GameStates;
using lp::Key;

class PauseTest : public ::testing::Test {
 protected:
  // A level that never reaches play returns -1 here, and a fatal failure in SetUp keeps the test
  // body from running at all.
  void SetUp() override { ASSERT_GT(level.PlayUntilInGame(), 0); }

  // Returns while the panel is still fading in. A failed assertion leaves only this helper, so the
  // calling test goes on.
  void Pause() {
    level.Frame({Key::Escape});
    ASSERT_EQ(level.state(), State::PausedScreen);
  }
  // Reads the flag and not the panel's active state, because the panel is already active when its
  // fade-in starts.
  bool PausePanelShown() const { return level.level().pauseCompleted; }

  // Far more time than these tests play, so the clock does not run out in the middle of one.
  LevelWorld level{LevelSettings().Seconds(120)};
};

TEST_F(PauseTest, TheBackKeyFreezesTheLevelAndShowsThePausePanel) {
  level.Frames(10);
  Pause();
  EXPECT_TRUE(level.IsActive("PausedPanel"));
  EXPECT_TRUE(level.AnimatorAt("PausedPanel").GetBool("isFadeIn"));
  EXPECT_TRUE(level.AnimatorAt("GameUICanvas").GetBool("isFadeOut"));
  EXPECT_FALSE(level.level().GameSecLeftRunning);
  EXPECT_TRUE(level.level().player->isPauseFrozen);
  EXPECT_FALSE(level.level().activatorBoxCol->enabled());
  EXPECT_EQ(level.MusicState(), 4);
  // A running clock would lose 2 s over the 120 frames below.
  float left = level.level().GameSecLeft;
  level.Frames(120);
  EXPECT_FLOAT_EQ(level.level().GameSecLeft, left) << "the timer stops while paused";
  EXPECT_EQ(level.state(), State::PausedScreen);
}

TEST_F(PauseTest, TheBackKeyDoesNothingUntilThePanelHasFadedIn) {
  Pause();
  // This empty frame releases Escape; without it the next call would only go on holding the key.
  level.Frame();
  level.Frame({Key::Escape});
  EXPECT_FALSE(PausePanelShown());
  EXPECT_TRUE(level.AnimatorAt("GameUICanvas").GetBool("isFadeOut")) << "the second press started no way back";
  int fadeIn = level.FramesUntil([&] { return PausePanelShown(); });
  // 0.4 s are 24 frames, and two have already run since the pause.
  EXPECT_NEAR(fadeIn, 22, 2) << "the panel's fade-in lasts 0.4 s";
  EXPECT_EQ(level.state(), State::PausedScreen);
  EXPECT_TRUE(level.AnimatorAt("PausedPanel").GetBool("isFadeIn"));
}

TEST_F(PauseTest, TheBackKeyOnTheShownPanelResumesOnceTheInterfaceIsBack) {
  Pause();
  ASSERT_GT(level.FramesUntil([&] { return PausePanelShown(); }), 0);
  level.Frame({Key::Escape});
  EXPECT_FALSE(level.AnimatorAt("GameUICanvas").GetBool("isFadeOut"));
  EXPECT_FALSE(level.AnimatorAt("PausedPanel").GetBool("isFadeIn"));
  EXPECT_EQ(level.state(), State::PausedScreen) << "play waits for the interface's fade-in";
  int back = level.PlayUntilInGame();
  // The interface's 0.4 s fade-in, 24 frames.
  EXPECT_NEAR(back, 24, 2);
  EXPECT_TRUE(level.level().GameSecLeftRunning);
  EXPECT_FALSE(level.level().player->isPauseFrozen);
  EXPECT_TRUE(level.level().activatorBoxCol->enabled());
  EXPECT_EQ(level.MusicState(), 3) << "resumed, not restarted";
  level.Frames(30);
  EXPECT_FALSE(level.IsActive("PausedPanel")) << "the panel switches itself off after its fade-out";
  EXPECT_FALSE(level.level().firstStart);
}

TEST_F(PauseTest, TheResumeButtonTakesTheSameWayBack) {
  Pause();
  ASSERT_GT(level.FramesUntil([&] { return PausePanelShown(); }), 0);
  level.Frame({}, {"ResumeButton"});
  EXPECT_GT(level.PlayUntilInGame(), 0);
}

TEST_F(PauseTest, APauseUndoneInTheFrameItBeganStillLeadsBackToPlay) {
  // Both clicks come before the same frame, so the pause is taken back before the panel could
  // start to show.
  level.Frame({}, std::vector<std::string>{"PauseButton", "ResumeButton"});
  ASSERT_EQ(level.state(), State::PausedScreen);
  EXPECT_GT(level.PlayUntilInGame(), 0) << "the interface fades in and resumes play";
  EXPECT_FALSE(level.IsActive("PausedPanel")) << "the panel, never shown, is gone";
  // A second pause shows that the cancelled one left nothing behind that blocks the panel's
  // fade-in.
  level.Frame({}, {"PauseButton"});
  EXPECT_EQ(level.state(), State::PausedScreen) << "and the next pause works as ever";
  EXPECT_GT(level.FramesUntil([&] { return PausePanelShown(); }), 0);
}

TEST_F(PauseTest, TheSoundButtonTurnsSoundOffAndOnAgain) {
  Pause();
  ASSERT_GT(level.FramesUntil([&] { return PausePanelShown(); }), 0);
  const lp::Image& look = *level.Object("PausedPanel/Frame/SoundButton").GetComponent<lp::Image>();
  GameMusicManager& music = *GameMusicManager::InstanceIn(level.world());
  level.Frame({}, {"SoundButton"});
  // The fallback is the opposite of the expected value, here and after the second click, so a key
  // that was never written fails the check.
  EXPECT_EQ(level.Stored("IsSoundEnabled", 1), 0);
  EXPECT_EQ(look.sprite.name, "ui/btn_sound_off");
  EXPECT_TRUE(music.isMuted);
  EXPECT_EQ(level.level().gameSoundManager->audioSource->volume, 0.f);
  level.Frame({}, {"SoundButton"});
  EXPECT_EQ(level.Stored("IsSoundEnabled", 0), 1);
  EXPECT_EQ(look.sprite.name, "ui/btn_sound_on");
  EXPECT_FALSE(music.isMuted);
  EXPECT_EQ(level.level().gameSoundManager->audioSource->volume, 1.f);
}

TEST(SoundSettingTest, ALevelStartsMutedWhenThePlayerTurnedSoundOff) {
  // The setting has to be in the store before the level loads, so the fixture's ready-made level
  // cannot serve here.
  LevelWorld level(LevelSettings().Store("IsSoundEnabled", 0));
  level.Frame();
  EXPECT_EQ(level.Object("PausedPanel/Frame/SoundButton").GetComponent<lp::Image>()->sprite.name, "ui/btn_sound_off");
  EXPECT_TRUE(GameMusicManager::InstanceIn(level.world())->isMuted);
  EXPECT_EQ(level.level().gameSoundManager->audioSource->volume, 0.f);
}

TEST_F(PauseTest, PausingWhileTheHurryUpSignFlashesHoldsTheFlashing) {
  // Playing down from 120 s would take about 4200 frames, well over the 1200 that FramesUntil
  // allows.
  level.level().GameSecLeft = 50.05f;
  ASSERT_GT(level.FramesUntil([&] { return level.level().HurryUpFlashing; }), 0);
  level.Frames(20);
  lp::Animator& sign = level.AnimatorAt("HurryUpText");
  double before = sign.NormalizedTime();
  Pause();
  EXPECT_EQ(sign.speed(), 0.f);
  level.Frames(60);
  EXPECT_DOUBLE_EQ(sign.NormalizedTime(), before);
  ASSERT_GT(level.FramesUntil([&] { return PausePanelShown(); }), 0);
  level.Frame({Key::Escape});
  ASSERT_GT(level.PlayUntilInGame(), 0);
  EXPECT_EQ(sign.speed(), 1.f);
  EXPECT_TRUE(level.IsActive("HurryUpText"));
}

TEST_F(PauseTest, GoingToTheBackgroundPausesAndComingBackKeepsThePanel) {
  level.world().SendApplicationPause(true);
  // Checked before another frame runs: the notification itself pauses the level.
  EXPECT_EQ(level.state(), State::PausedScreen);
  level.Frames(5);
  level.world().SendApplicationPause(false);
  // Long enough for the panel's 24-frame fade-in to end; coming back must not resume play by
  // itself.
  level.Frames(60);
  EXPECT_EQ(level.state(), State::PausedScreen);
  EXPECT_TRUE(level.IsActive("PausedPanel"));
  EXPECT_TRUE(PausePanelShown());
}

TEST(PauseOutsidePlayTest, NeitherTheBackKeyNorTheBackgroundPausesTheReadyPhase) {
  LevelWorld level;
  level.Frame({Key::Escape});
  level.world().SendApplicationPause(true);
  level.Frame();
  EXPECT_EQ(level.state(), State::GettingReady);
  EXPECT_FALSE(level.IsActive("PausedPanel"));
}

TEST(PauseOutsidePlayTest, TheBackKeyDoesNothingWhileTheHeroDies) {
  // With one second on the clock the time runs out after about 60 frames, which brings the hero to
  // Dying.
  LevelWorld level(LevelSettings().Seconds(1));
  ASSERT_GT(level.PlayUntilInGame(), 0);
  ASSERT_GT(level.FramesUntil([&] { return level.state() == State::Dying; }), 0);
  level.Frame({Key::Escape});
  level.Frame();
  EXPECT_EQ(level.state(), State::Dying);
  EXPECT_FALSE(level.IsActive("PausedPanel"));
}

}  // namespace
}  // namespace leapling::testing
