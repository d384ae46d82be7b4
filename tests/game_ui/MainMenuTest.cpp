// The main menu: its intro, sound toggle, links, exit dialog and the way on.
#include <gtest/gtest.h>

#include "MenuWorld.h"
#include "game/audio/GameMusicManager.h"
#include "game/progress/GameManager.h"
#include "game/ui/MainMenuManager.h"
#include "game/ui/OtherDialogsManager.h"
#include "platform/services/RewardedVideoService.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace leapling::testing {
namespace {

using lp::Key;

// Scene 0A is loaded but no frame has run when a test begins, so each test starts at the very
// beginning of the intro and calls WaitForTheMenu if it needs the buttons.
class MainMenuTest : public ::testing::Test {
 protected:
  MainMenuManager& menu() { return world->Only<MainMenuManager>(); }
  // Past the intro: the menu is ready.
  void WaitForTheMenu() {
    // FramesUntil gives -1 after its default 1200 frames, 20 seconds of play, and that fails here.
    // ASSERT_GT returns from the function it stands in, which is why this one is void.
    ASSERT_GT(world->FramesUntil([&] { return menu().state == MainMenuManager::kReady; }), 0);
  }
  std::unique_ptr<MenuWorld> world = std::make_unique<MenuWorld>("0A");
};

TEST_F(MainMenuTest, TheIntroStartsTheMenuThemeAndMakesTheMenuReady) {
  world->Frame();
  EXPECT_EQ(menu().state, MainMenuManager::kIntro);
  WaitForTheMenu();
  EXPECT_EQ(GameMusicManager::InstanceIn(world->world())->state, GameMusicManager::kMenuThemePlaying);
  EXPECT_STREQ(GameMusicManager::InstanceIn(world->world())->ThemeName(), "MainMenuTheme");
}

TEST_F(MainMenuTest, TheBackKeyDoesNothingDuringTheIntro) {
  // The second look, 90 frames later, would catch a press that was remembered during the intro and
  // acted on afterwards.
  world->Frame({Key::Escape});
  world->Frames(10);
  EXPECT_EQ(menu().state, MainMenuManager::kIntro);
  world->Frames(90);
  EXPECT_EQ(world->Object("MainMenu/ExitDialog").GetComponent<lp::CanvasGroup>()->alpha, 0.f);
}

TEST_F(MainMenuTest, TheBackKeyOpensTheExitDialogAndClosesItAgain) {
  WaitForTheMenu();
  // The state changes in the very frame of the press; the 30 frames that follow are enough for the
  // fade. The second press runs the same two steps backwards.
  world->Frame({Key::Escape});
  EXPECT_EQ(menu().state, MainMenuManager::kDialogFadingIn);
  world->Frames(30);
  EXPECT_EQ(menu().state, MainMenuManager::kDialogShown);
  world->Frame({Key::Escape});
  EXPECT_EQ(menu().state, MainMenuManager::kDialogFadingOut);
  world->Frames(30);
  EXPECT_EQ(menu().state, MainMenuManager::kReady);
}

TEST_F(MainMenuTest, AHeldBackKeyClosesTheDialogAgainOnceItHasFadedIn) {
  WaitForTheMenu();
  // Hold only notes the key, which goes down in the first frame of FramesUntil and never comes up.
  // The dialog therefore has to close on a key that is down, not on a fresh press. More than 15
  // frames also excludes the -1 of a dialog that stays open.
  world->Hold(Key::Escape);
  int frames = world->FramesUntil([&] { return menu().state == MainMenuManager::kDialogFadingOut; }, 60);
  EXPECT_GT(frames, 15) << "the fade-in runs first";
}

TEST_F(MainMenuTest, TheNoButtonClosesTheDialogAndYesQuits) {
  WaitForTheMenu();
  world->Frame({Key::Escape});
  world->Frames(30);
  // The default 45 frames outlast the fade-out, so the menu is ready again and the next press can
  // reopen the dialog for YesButton.
  world->Click("NoButton");
  EXPECT_EQ(menu().state, MainMenuManager::kReady);
  EXPECT_FALSE(world->quitRequested());
  world->Frame({Key::Escape});
  world->Frames(30);
  world->Click("YesButton", 1);
  EXPECT_TRUE(world->quitRequested());
}

TEST_F(MainMenuTest, TheSoundButtonTurnsSoundOffAndOnAndSwapsItsPicture) {
  WaitForTheMenu();
  // A reference to the live component, so the same variable shows each new sprite after a press.
  const lp::Image& picture = *world->Object("MainMenu/Buttons/SoundButton").GetComponent<lp::Image>();
  EXPECT_EQ(picture.sprite.name, "ui/btn_sound_on");
  world->Click("SoundButton", 1);
  // The fallback of -1 tells a stored 0 from a setting that was never written.
  EXPECT_EQ(world->Stored("IsSoundEnabled", -1), 0);
  EXPECT_EQ(picture.sprite.name, "ui/btn_sound_off");
  EXPECT_TRUE(GameMusicManager::InstanceIn(world->world())->isMuted);
  EXPECT_EQ(world->SoundsPlayed("buttonClicked"), 0) << "no click when the sound goes off";
  world->Click("SoundButton", 1);
  EXPECT_EQ(world->Stored("IsSoundEnabled", -1), 1);
  EXPECT_EQ(picture.sprite.name, "ui/btn_sound_on");
  EXPECT_FALSE(GameMusicManager::InstanceIn(world->world())->isMuted);
  // Two presses leave one click sound: the press that switches off is silent and the one that
  // switches on is heard.
  EXPECT_EQ(world->SoundsPlayed("buttonClicked"), 1);
}

TEST(MainMenuSound, AMutedPlayerFindsTheMenuMutedOnTheNextStart) {
  // The setting is in the store before the scene loads, and one frame has to be enough for both
  // the picture and the music to follow it.
  MenuWorld world("0A", MenuSettings().Store("IsSoundEnabled", 0));
  world.Frame();
  EXPECT_EQ(world.Object("MainMenu/Buttons/SoundButton").GetComponent<lp::Image>()->sprite.name, "ui/btn_sound_off");
  EXPECT_TRUE(GameMusicManager::InstanceIn(world.world())->isMuted);
}

TEST_F(MainMenuTest, TheRateButtonOpensTheStorePageAndUsesUpBothRatePrompts) {
  WaitForTheMenu();
  // One press sets both flags, neither of which was stored before, so the fallback of 0 would show
  // through if one were missed.
  world->Click("RateButton", 1);
  EXPECT_EQ(world->linksOpened(), (std::vector<std::string>{"https://leapling.example.org/store"}));
  EXPECT_EQ(world->Stored("playerRated", 0), 1);
  EXPECT_EQ(world->Stored("playerRatedAgain", 0), 1);
}

TEST_F(MainMenuTest, TheLinkButtonsOpenTheirLinks) {
  WaitForTheMenu();
  world->Click("WebsiteButton", 1);
  world->Click("PrivacyButton", 1);
  // The addresses are recorded as they are opened, so the expected order is that of the clicks.
  // Neither link may count as a rating.
  EXPECT_EQ(world->linksOpened(),
            (std::vector<std::string>{"https://leapling.example.org/", "https://leapling.example.org/privacy"}));
  EXPECT_EQ(world->Stored("playerRated", 0), 0);
}

TEST_F(MainMenuTest, PlayFadesOutToTheLevelSelection) {
  WaitForTheMenu();
  world->Frame({}, {"PlayButton"});
  EXPECT_EQ(world->scene(), "0A");
  EXPECT_GT(world->FramesUntil([&] { return world->scene() == "0B"; }, 60), 20) << "after the fade";
  // The manager is looked up again after the change of scene. Unlike the step from the selection
  // into a level, this one must not fade the music.
  EXPECT_EQ(GameMusicManager::InstanceIn(world->world())->state, GameMusicManager::kMenuThemePlaying) << "the theme plays on";
}

TEST_F(MainMenuTest, TheBackKeyClosesAnOpenDialogBeforeItOpensTheExitDialog) {
  WaitForTheMenu();
  world->Frames(60);  // the first video has loaded
  world->Click("VideoButton", 1);
  ASSERT_TRUE(world->ads().IsShowing());
  // The video runs for five seconds and ignores the key until then; the extra half second makes
  // sure it can be closed.
  world->Frames(5 * 60 + 30);
  world->Frame({Key::Escape});  // closes the video, whose reward opened the gems-unlocked panel
  OtherDialogsManager& dialogs = world->Only<OtherDialogsManager>();
  ASSERT_TRUE(dialogs.isGemsUnlockedActive);
  world->Frames(10);
  world->Frame({Key::Escape});
  // The press was used up by the panel, so the exit dialog has not started to open. Only the next
  // one, with the panel gone, gets through to the menu.
  EXPECT_EQ(menu().state, MainMenuManager::kReady) << "the panel closes first";
  world->Frames(30);
  EXPECT_FALSE(dialogs.isGemsUnlockedActive);
  world->Frame({Key::Escape});
  EXPECT_EQ(menu().state, MainMenuManager::kDialogFadingIn);
}

}  // namespace
}  // namespace leapling::testing
