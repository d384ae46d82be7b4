// The level selection: its first page, the level buttons' looks, the pages and the ways out.
#include <gtest/gtest.h>

#include "MenuWorld.h"
#include "game/audio/GameMusicManager.h"
#include "game/ui/LevelButtonLook.h"
#include "game/ui/LevelSelectionManager.h"
#include "game/ui/Level_Button.h"
#include "game/ui/OtherDialogsManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace leapling::testing {
namespace {

using lp::Key;
using Kind = LevelButtonLook::Kind;

// The pages lie side by side, 1280 apart, and the strip moves left to show a later one: 0 is the
// green page, -1280 ice and -2560 desert.
float PagesX(const MenuWorld& world) {
  return world.Object("LevelSelection/Pages").GetComponent<lp::RectTransform>()->anchoredPosition.x;
}

TEST(LevelSelectionPages, TheSelectionOpensOnThePageOfTheHighestUnlockedLevel) {
  struct Case {
    int unlocked;
    const char* state;
    float pagesX;
  };
  // The pairs 20 and 21, 40 and 41 stand on either side of a page change. Level 61 still opens the
  // desert page, although its own button has the jungle picture.
  const Case cases[] = {{1, "LevelSelection_ViewGreenWorld", 0},     {20, "LevelSelection_ViewGreenWorld", 0},
                        {21, "LevelSelection_ViewIceWorld", -1280},  {40, "LevelSelection_ViewIceWorld", -1280},
                        {41, "LevelSelection_ViewDesert", -2560},    {61, "LevelSelection_ViewDesert", -2560}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unlocked);
    EXPECT_STREQ(LevelSelectionManager::FirstPageState(c.unlocked), c.state);
    MenuWorld world("0B", MenuSettings().Store("levelsUnlocked", c.unlocked));
    // Only two frames pass before the position is read, so the opening state has to put the strip
    // in place at once, not slide it there.
    world.Frames(2);
    EXPECT_EQ(PagesX(world), c.pagesX);
  }
}

TEST(LevelButtonLooks, LocksStarsAndComingSoonFollowTheProgressAndTheInstalledLevels) {
  struct Case {
    int level, unlocked;
    bool installed;
    Kind kind;
  };
  // Progress is compared first: level 45 is installed but locked at 30. Being unlocked without
  // being installed gives two results: level 7 looks locked, while 61 and 100 say coming soon.
  // Level 62 at progress 61 is merely locked, so only reached levels announce themselves.
  const Case cases[] = {
      {7, 7, true, Kind::Unlocked},    {7, 6, true, Kind::Locked},   {7, 7, false, Kind::Locked},
      {45, 30, true, Kind::Locked},    {60, 61, true, Kind::Unlocked}, {61, 60, false, Kind::Locked},
      {61, 61, false, Kind::ComingSoon}, {100, 150, false, Kind::ComingSoon}, {62, 61, false, Kind::Locked},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " of " + std::to_string(c.unlocked));
    EXPECT_EQ(LevelButtonLook::KindFor(c.level, c.unlocked, c.installed), c.kind);
  }
}

TEST(LevelButtonLooks, TheLockPictureIsChosenByLevelNumber) {
  // No world is needed: the function picks one of the button's own three pictures, and the names
  // given here tell which. The cases test both ends of each range, including 61 to 80, where the
  // plain picture returns after the snow one.
  Level_Button button;
  button.locked.name = "plain";
  button.locked_snow.name = "snow";
  button.locked_v.name = "volcanic";
  const std::pair<int, const char*> cases[] = {{1, "plain"},  {40, "plain"},  {41, "snow"},     {60, "snow"},
                                               {61, "plain"}, {80, "plain"}, {81, "volcanic"}, {100, "volcanic"}};
  for (const auto& [level, picture] : cases) {
    button.level_no = level;
    EXPECT_EQ(LevelButtonLook::LockPicture(button).name, picture) << level;
  }
}

class LevelSelectionTest : public ::testing::Test {
 protected:
  // Throws when no button has the number, so a missing button ends the test with its level named
  // and callers can use the reference unchecked.
  Level_Button& ButtonOf(int level) {
    for (Level_Button* b : world->world().FindObjectsOfType<Level_Button>())
      if (b->level_no == level) return *b;
    throw std::runtime_error("no button for level " + std::to_string(level));
  }
  std::string Picture(int level) { return ButtonOf(level).button_image->sprite.name; }
  // Empty until the test creates it, because the stored progress has to be chosen before the scene
  // loads. ButtonOf and Picture must not be called earlier.
  std::unique_ptr<MenuWorld> world;
};

TEST_F(LevelSelectionTest, EachButtonShowsItsLockOrItsBestStars) {
  // Level 30 gets stars although it cannot be played, so that its hidden star object shows the
  // lock winning over the earned stars.
  world = std::make_unique<MenuWorld>(
      "0B", MenuSettings().Store("levelsUnlocked", 45).Store("starsLevel_1", 3).Store("starsLevel_30", 2));
  world->Frame();
  Level_Button& first = ButtonOf(1);
  EXPECT_TRUE(first.unlocked);
  EXPECT_TRUE(first.myButton->IsInteractable());
  EXPECT_EQ(first.star_image->sprite.name, "ui/stars_3");
  EXPECT_EQ(first.numberText->text, "1");
  // Unlocked, but no level 30 is installed yet: locked, whatever it earned.
  EXPECT_FALSE(ButtonOf(30).myButton->IsInteractable());
  EXPECT_FALSE(ButtonOf(30).star_object->activeSelf());
  EXPECT_EQ(Picture(30), "ui/level_ice_locked");
  // Level 45 is the highest unlocked one and still shows a lock, with its number hidden, while 61
  // and 90 lie beyond the progress.
  EXPECT_EQ(Picture(45), "ui/level_desert_locked");
  EXPECT_FALSE(ButtonOf(45).numberText->gameObject()->activeSelf());
  EXPECT_EQ(Picture(61), "ui/level_jungle_locked");
  EXPECT_EQ(Picture(90), "ui/level_volcanic_locked");
}

TEST_F(LevelSelectionTest, AfterTheLastLevelTheNextButtonSaysComingSoonAndCannotBePressed) {
  world = std::make_unique<MenuWorld>("0B", MenuSettings().Store("levelsUnlocked", 61));
  world->Frame();
  EXPECT_EQ(Picture(61), "ui/level_soon");
  EXPECT_FALSE(ButtonOf(61).myButton->IsInteractable());
  EXPECT_EQ(Picture(62), "ui/level_jungle_locked");
}

TEST_F(LevelSelectionTest, PressingAnUnlockedLevelFadesTheMusicAndLoadsIt) {
  world = std::make_unique<MenuWorld>("0B");
  world->Frames(30);
  // A single frame is used here, not Click, whose extra frames could run past the fade this state
  // check has to catch.
  world->Frame({}, {"Level1"});
  EXPECT_EQ(GameMusicManager::InstanceIn(world->world())->state, GameMusicManager::kFadingOut);
  // A result above 20 shows that the load waits for the fade, and it also rules out the -1
  // returned when the scene never changes.
  EXPECT_GT(world->FramesUntil([&] { return world->scene() == "1"; }, 60), 20);
}

TEST_F(LevelSelectionTest, TheArrowsTurnThePages) {
  world = std::make_unique<MenuWorld>("0B");
  world->Frames(30);
  // The 45 frames that Click adds let the page come to rest before its position is read and before
  // the next arrow is pressed.
  world->Click("GreenToIce");
  EXPECT_EQ(PagesX(*world), -1280);
  // Three more pages from ice: -1280 - 3 * 1280 = -5120. The single step back afterwards gives
  // -3840.
  for (const char* arrow : {"IceToDesert", "DesertToJungle", "JungleToVolcanic"}) world->Click(arrow);
  EXPECT_EQ(PagesX(*world), -5120);
  world->Click("VolcanicToJungle");
  EXPECT_EQ(PagesX(*world), -3840);
}

TEST_F(LevelSelectionTest, BackToTheMainMenu) {
  world = std::make_unique<MenuWorld>("0B");
  world->Frames(30);
  // Just one extra frame, so that nearly the whole fade is left for FramesUntil to count.
  world->Click("BackButton", 1);
  EXPECT_GT(world->FramesUntil([&] { return world->scene() == "0A"; }, 60), 20);
}

TEST_F(LevelSelectionTest, TheBackKeyClosesTheTopDialogOnceItHasFadedInAndOtherwiseDoesNothing) {
  world = std::make_unique<MenuWorld>("0B");
  OtherDialogsManager& dialogs = world->Only<OtherDialogsManager>();
  world->Frames(30);
  world->Frame({Key::Escape});
  world->Frames(60);
  EXPECT_EQ(world->scene(), "0B") << "with no dialog open the key does nothing";

  // Clicked with Frame so that the panel has barely begun to fade in when the key arrives in the
  // next frame.
  world->Frame({}, {"SkinsButton"});
  world->Frame({Key::Escape});  // still fading in: swallowed
  world->Frames(30);
  EXPECT_TRUE(dialogs.isSkinsPanelActive);
  EXPECT_TRUE(dialogs.isSkinsPanelCompleted);

  // Click's extra frames also finish the gems panel's fade-in; a key pressed earlier would be
  // swallowed like the one above.
  world->Click("OtherDialogsManager/SkinsPanel/Frame/GemsButton");
  ASSERT_TRUE(dialogs.isGemsPanelActive) << "over a finished skins panel the gems panel opens";
  world->Frame({Key::Escape});
  world->Frames(30);
  EXPECT_FALSE(dialogs.isGemsPanelActive) << "the gems panel was on top";
  EXPECT_TRUE(dialogs.isSkinsPanelActive);
  // The key went up during the frames before, so this is a new press, and it reaches the skins
  // panel now that nothing lies over it.
  world->Frame({Key::Escape});
  world->Frames(30);
  EXPECT_FALSE(dialogs.isSkinsPanelActive);
  EXPECT_EQ(world->scene(), "0B");
}

}  // namespace
}  // namespace leapling::testing
