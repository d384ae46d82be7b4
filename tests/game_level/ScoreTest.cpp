// Score and coins: the labels, their animation, the floating score texts and the count
// of coins a level holds.
#include <gtest/gtest.h>

#include "support/LevelWorld.h"
#include "game/level/ScoreEarnedText.h"
#include "game/player/PlayerController.h"
#include "platform/anim/Animator.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"

namespace leapling::testing {
namespace {

using GameStates = LevelManager::GameStates;

class ScoreTest : public ::testing::Test {
 protected:
  // Keeps the order of the pool, so the first entry is the lowest slot in use and can be compared
  // with scoreEarnedCanvases.
  std::vector<lp::GameObject*> ShowingTexts() const {
    std::vector<lp::GameObject*> showing;
    for (lp::GameObject* text : w.level().scoreEarnedCanvases)
      if (text->activeSelf()) showing.push_back(text);
    return showing;
  }
  std::string ScoreLabel() const { return w.level().scoreText->text; }
  lp::Animator& ScoreLabelAnimation() const { return *w.level().scoreTextAnim; }

  LevelWorld w{LevelSettings().InPlay()};
};

TEST_F(ScoreTest, TheLabelsShowSixDigitsOfScoreAndThreeOfCoinsAndPlayTheirChange) {
  w.level().IncreaseScore(250);
  EXPECT_EQ(ScoreLabel(), "000250");
  EXPECT_EQ(ScoreLabelAnimation().CurrentStateName(), "gameUI_text_shrink");
  // Seven single coins, so the label proves that the count adds up and is padded to three digits.
  for (int i = 0; i < 7; ++i) w.level().IncreaseCoin(1);
  EXPECT_EQ(w.level().coinsObtainedText->text, "007");
  EXPECT_EQ(w.level().coinsObtainedTextAnim->CurrentStateName(), "gameUI_text_shrink");
  // Half a second lets the change animation run out and return to its resting state.
  w.Frames(30);
  EXPECT_EQ(ScoreLabelAnimation().CurrentStateName(), "gameUI_text_still");
  // 250 + 999750 = 1000000: the padding sets a least width and cuts nothing off.
  w.level().IncreaseScore(999750);
  EXPECT_EQ(ScoreLabel(), "1000000") << "a million outgrows six digits";
  EXPECT_EQ(w.level().scoreObtainedInLevel, 1000000);
}

TEST_F(ScoreTest, AScoreOfZeroOrLessChangesTheLabelOnlyWhenItComesWithAPlace) {
  w.level().IncreaseScore(100);
  // The first score plays the label's change. It has to be over, or the checks for the still state
  // below could not tell whether a case started it again.
  w.Frames(30);
  struct Case {
    const char* what;
    int score;
    bool withPlace;
    const char* label;
  };
  // The cases share one level and run in this order. Only the last one changes the total, 100 - 30
  // = 70; the same -30 without a place is dropped.
  const Case cases[] = {{"zero, no place", 0, false, "000100"},
                        {"negative, no place", -30, false, "000100"},
                        {"zero, with a place", 0, true, "000100"},
                        {"negative, with a place", -30, true, "000070"}};
  for (const Case& c : cases) {
    if (c.withPlace) w.level().IncreaseScore(c.score, {5, 3, 0});
    else w.level().IncreaseScore(c.score);
    EXPECT_EQ(ScoreLabel(), c.label) << c.what;
    EXPECT_TRUE(ShowingTexts().empty()) << c.what;
    EXPECT_EQ(ScoreLabelAnimation().CurrentStateName(), "gameUI_text_still") << c.what;
  }
}

TEST_F(ScoreTest, NineScoresWithinOneTextsLifeShowEightTextsAndCountAllNine) {
  // No frame runs between the calls, so no text is free again before the ninth. The scores 100 to
  // 900 add up to 4500, and the first text stands at x 2 + 1 = 3.
  for (int i = 1; i <= 9; ++i) w.level().IncreaseScore(100 * i, {2.f + i, 4, 0});
  EXPECT_EQ(w.level().scoreObtainedInLevel, 4500);
  std::vector<lp::GameObject*> showing = ShowingTexts();
  // The ninth score finds no free text: its 900 counts in the total but is not shown.
  ASSERT_EQ(showing.size(), 8u);
  EXPECT_EQ(showing[0]->GetComponentInChildren<lp::Text>()->text, "100");
  EXPECT_EQ(showing[7]->GetComponentInChildren<lp::Text>()->text, "800");
  EXPECT_EQ(showing[0]->transform()->position(), (lp::Vector3{3, 4, 0}));
  // The lower bound also catches the -1 that comes back when the texts outlast the 120 frames.
  EXPECT_GT(w.FramesUntil([&] { return ShowingTexts().empty(); }, 120), 30) << "each floats, fades, and goes back";
  w.level().IncreaseScore(50, {10, 4, 0});
  ASSERT_EQ(ShowingTexts().size(), 1u);
  EXPECT_EQ(ShowingTexts()[0], w.level().scoreEarnedCanvases[0]) << "the first free one, taken again";
}

TEST_F(ScoreTest, AFloatingTextKeepsItsPlaceInTheViewWhileTheCameraScrolls) {
  w.level().IncreaseScore(100, {12, 4, 0});
  lp::GameObject* text = ShowingTexts().at(0);
  lp::Vector3 fromCamera = text->transform()->position() - w.cameraPosition();
  lp::Transform* camera = w.level().mainCam->transform();
  // Moves the camera by hand while the hero stands still; the text has to move the same 3 units to
  // keep its offset.
  camera->SetPosition(camera->position() + lp::Vector3{3, 0, 0});
  w.Frames(10);
  ASSERT_TRUE(text->activeSelf());
  EXPECT_EQ(text->transform()->position() - w.cameraPosition(), fromCamera);
}

TEST_F(ScoreTest, APauseHoldsAFloatingTextAndAFormChangeLetsItFloatOn) {
  w.level().IncreaseScore(100, {8, 4, 0});
  lp::Animator& shown = *ShowingTexts().at(0)->GetComponent<lp::Animator>();
  w.Frames(5);
  w.Frame({lp::Key::Escape});
  ASSERT_EQ(w.state(), GameStates::PausedScreen);
  double held = shown.NormalizedTime();
  w.Frames(20);
  EXPECT_DOUBLE_EQ(shown.NormalizedTime(), held) << "still during the pause";
  // The panel ignores the back key until its fade-in is over.
  ASSERT_GT(w.FramesUntil([&] { return w.level().pauseCompleted; }), 0);
  w.Frame({lp::Key::Escape});
  ASSERT_GT(w.PlayUntilInGame(), 0);
  w.Frame();
  EXPECT_GT(shown.NormalizedTime(), held) << "floating on after it";

  // Time for the first text to go back, so that the one found below belongs to the new score.
  w.Frames(60);
  w.level().IncreaseScore(100, {8, 4, 0});
  lp::Animator& during = *ShowingTexts().at(0)->GetComponent<lp::Animator>();
  w.hero().UpgradeToSuper();
  // Read before any frame of the form change, so progress during it shows as a later time.
  double start = during.NormalizedTime();
  w.Frames(10);
  EXPECT_GT(during.NormalizedTime(), start) << "a form change freezes the level, not the texts";
  w.Frame({lp::Key::Escape});
  double paused = during.NormalizedTime();
  w.Frames(10);
  EXPECT_DOUBLE_EQ(during.NormalizedTime(), paused) << "a pause during the form change holds them";
}

// A coin as far as the count goes: it adds itself to the level's coins when created.
class CountedCoin : public lp::Component {
  LP_COMPONENT(CountedCoin)
 public:
  // Awake waits until the object is first active, which is why a hidden coin is counted late.
  void Awake() override { ++LevelManager::coinsThisLevel; }
};

TEST(CoinCountTest, TheLevelCountsTheCoinsCreatedAfterItAndShowsThemWhenPlayBegins) {
  LevelManager::coinsThisLevel = 40;  // left over from an earlier level
  LevelWorld w;
  // Checked before the first frame: building the level is enough to clear the count, which is
  // static and outlives a level.
  EXPECT_EQ(LevelManager::coinsThisLevel, 0) << "reset by the level's creation";
  for (int i = 0; i < 3; ++i) w.world().CreateObject("Coin")->AddComponent<CountedCoin>();
  lp::GameObject* hidden = w.world().CreateObject("HiddenCoin");
  // Switched off before the component is added; the other way round the coin would be counted at
  // once.
  hidden->SetActive(false);
  hidden->AddComponent<CountedCoin>();
  w.Frame();
  EXPECT_EQ(w.level().coinsAvailableText->text, "003") << "a coin switched off at the start is not created yet";
  // Switching it on raises the count from 3 to 4.
  hidden->SetActive(true);
  EXPECT_EQ(LevelManager::coinsThisLevel, 4) << "counted when first switched on";
}

}  // namespace
}  // namespace leapling::testing
