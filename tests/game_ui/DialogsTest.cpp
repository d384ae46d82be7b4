// The dialogs of a menu scene: the gems panel's conditions, the gem counter and the skins.
#include <gtest/gtest.h>

#include "MenuWorld.h"
#include "game/ui/GemsIndicator.h"
#include "game/ui/OtherDialogsManager.h"
#include "game/ui/SkinOption.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Text.h"

namespace leapling::testing {
namespace {

// The world member is built before SetUp runs, so scene 0B is loaded with 12 gems stored and has
// played half a second when a test body starts.
class DialogsTest : public ::testing::Test {
 protected:
  void SetUp() override { world.Frames(30); }
  OtherDialogsManager& dialogs() { return world.Only<OtherDialogsManager>(); }
  MenuWorld world{"0B", MenuSettings().Store("gemsOwned", 12)};
};

TEST_F(DialogsTest, TheGemsButtonOpensTheGemsPanelOnlyOverAFinishedPanelOrTheGameOverPanel) {
  dialogs().GemsButtonClicked();
  world.Frames(30);
  EXPECT_FALSE(dialogs().isGemsPanelActive) << "over nothing it only clicks";

  // No frame runs between this call and the click, so the fade cannot have finished; 30 frames
  // later the same click is accepted.
  dialogs().SkinsPanelFadeIn();
  dialogs().GemsButtonClicked();
  EXPECT_FALSE(dialogs().isGemsPanelActive) << "the skins panel is still fading in";
  world.Frames(30);
  dialogs().GemsButtonClicked();
  EXPECT_TRUE(dialogs().isGemsPanelActive);
  world.Frames(30);
  EXPECT_TRUE(dialogs().isGemsPanelCompleted);

  // Both panels are taken away first, so that isGameOver alone can be what lets the next click
  // through.
  dialogs().GemsPanelFadeOut();
  dialogs().SkinsPanelFadeOut();
  world.Frames(30);
  ASSERT_FALSE(dialogs().isGemsPanelActive);
  dialogs().isGameOver = true;
  dialogs().GemsButtonClicked();
  EXPECT_TRUE(dialogs().isGemsPanelActive) << "over the game-over panel";
}

TEST_F(DialogsTest, InMenusTheSkinsPanelBringsTheGemCounterWithFourDigits) {
  world.Click("SkinsButton");
  ASSERT_TRUE(world.IsActive("OtherDialogsManager/GemsIndicator"));
  EXPECT_EQ(dialogs().gemsIndicator->gemsText->text, "0012");
  EXPECT_EQ(world.world().FindObjectsOfType<SkinOption>().size(), 4u) << "the four skins";
  world.Click("OtherDialogsManager/SkinsPanel/Frame/CloseButton");
  EXPECT_FALSE(dialogs().isSkinsPanelActive);
  EXPECT_FALSE(world.IsActive("OtherDialogsManager/GemsIndicator")) << "the counter leaves with the panel";
}

TEST_F(DialogsTest, TheGemCounterBumpsOnlyWhileADialogShowsIt) {
  GemsIndicator& counter = *dialogs().gemsIndicator;
  dialogs().GemsIndicatorFadeIn();
  // The counter never writes this word itself, so finding it again proves that the call left the
  // text alone.
  counter.gemsText->text = "stale";
  dialogs().CallUpdateGemsText();
  EXPECT_EQ(counter.gemsText->text, "stale") << "no dialog is open";
  // The flag is set directly and no panel is opened: it is enough to let the update through, which
  // writes 12 as four digits and plays the shrink state.
  dialogs().isGameOver = true;
  dialogs().CallUpdateGemsText();
  EXPECT_EQ(counter.gemsText->text, "0012");
  EXPECT_TRUE(counter.anim->IsInState("gameUI_text_shrink"));
}

}  // namespace
}  // namespace leapling::testing
