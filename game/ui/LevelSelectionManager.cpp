/*
 * Runs the level selection by starting animator states and leaving the scene changes to the events
 * at the end of those animations. A level button writes `levelToLoad` and calls LoadLevelPressed,
 * which starts the closing animation; its event LoadLevel then loads that scene. The way back to
 * the main menu has the same two steps. Awake fills in the pointers that the other methods use
 * without checking them, and the music manager's `state` carries over from the main menu whether
 * the theme is already playing.
 */
#include "game/ui/LevelSelectionManager.h"

#include "game/SceneLookups.h"
#include "game/audio/GameMusicManager.h"
#include "game/audio/GameSoundManager.h"
#include "game/progress/GameManager.h"
#include "game/services/AdManager.h"
#include "game/ui/ButtonClick.h"
#include "game/ui/OtherDialogsManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"

namespace leapling {

namespace {
const char* const kMainMenuScene = "0A";
constexpr int kMenuTheme = 0;
// The pages the selection may open on, by the highest unlocked level beyond which each starts.
constexpr int kIcePageAfter = 20;
// The last threshold: 41 unlocked levels open the desert page, and so do 61 or 81.
constexpr int kDesertPageAfter = 40;
}  // namespace

void LevelSelectionManager::Reflect(lp::FieldVisitor& v) {
  Component::Reflect(v);
  v.Field("gameManager", gameManager);
  v.Field("gameMusicManager", gameMusicManager);
  v.Field("gameSoundManager", gameSoundManager);
  v.Field("adManager", adManager);
  v.Field("otherDialogsManager", otherDialogsManager);
  v.Field("anim", anim);
  v.Field("levelToLoad", levelToLoad);
}

void LevelSelectionManager::Awake() {
  lp::World& w = *world();
  gameManager = &SceneLookups::Require(SceneLookups::Progress(w), *this, "the GameManager");
  gameMusicManager = &SceneLookups::Require(SceneLookups::Music(w), *this, "the GameMusicManager");
  gameSoundManager = &SceneLookups::Require(SceneLookups::Sounds(w), *this, "the GameSoundManager");
  adManager = &SceneLookups::Require(SceneLookups::Ads(w), *this, "the AdManager");
  // The named object may be absent, so its component is fetched only when it was found; otherwise
  // null goes to Require, as for a missing component.
  lp::GameObject* dialogs = w.Find("OtherDialogsManager");
  otherDialogsManager = &SceneLookups::Require(dialogs ? dialogs->GetComponent<OtherDialogsManager>() : nullptr,
                                               *this, "the OtherDialogsManager");
  anim = &SceneLookups::Require(GetComponent<lp::Animator>(), *this, "its own Animator");
}

// Tests the higher threshold first, because 45 is also above 20 and would otherwise give the ice
// page. 20 gives green, 21 to 40 ice, 41 and more desert.
const char* LevelSelectionManager::FirstPageState(int levelsUnlocked) {
  if (levelsUnlocked > kDesertPageAfter) return "LevelSelection_ViewDesert";
  if (levelsUnlocked > kIcePageAfter) return "LevelSelection_ViewIceWorld";
  return "LevelSelection_ViewGreenWorld";
}

void LevelSelectionManager::Start() {
  anim->Play(FirstPageState(gameManager->levelsUnlocked));
  // Coming from the main menu the theme plays on; from a level it starts again.
  if (gameMusicManager->state != GameMusicManager::kMenuThemePlaying) {
    gameMusicManager->Stop();
    gameMusicManager->Play(kMenuTheme);
    // Recorded because this check and the one in the main menu read it to decide whether to
    // restart the theme.
    gameMusicManager->state = GameMusicManager::kMenuThemePlaying;
  }
}

void LevelSelectionManager::Update() {
  // The result is ignored: with no dialog open the back key does nothing here. GetKeyDown reports
  // only the press itself, so holding the key does not close one dialog after another.
  if (lp::Input::GetKeyDown(lp::KeyFor(lp::Action::Back))) otherDialogsManager->CloseTopDialog();
}

// The argument is the tail of a state name: "GreenToIce" plays "LevelSelection_GreenToIce".
void LevelSelectionManager::TurnPage(const char* operation) {
  Click();
  anim->Play(std::string("LevelSelection_") + operation);
}

void LevelSelectionManager::GreenToIce() { TurnPage("GreenToIce"); }
void LevelSelectionManager::IceToGreen() { TurnPage("IceToGreen"); }
void LevelSelectionManager::IceToDesert() { TurnPage("IceToDesert"); }
void LevelSelectionManager::DesertToIce() { TurnPage("DesertToIce"); }
void LevelSelectionManager::DesertToJungle() { TurnPage("DesertToJungle"); }
void LevelSelectionManager::JungleToDesert() { TurnPage("JungleToDesert"); }
void LevelSelectionManager::JungleToVolcanic() { TurnPage("JungleToVolcanic"); }
void LevelSelectionManager::VolcanicToJungle() { TurnPage("VolcanicToJungle"); }

void LevelSelectionManager::ToMainMenUPressed() {
  Click();
  anim->Play("LevelSelection_ToMainMenuPressed");
}

void LevelSelectionManager::LoadMainMenu() { world()->LoadScene(kMainMenuScene); }

// Plays no click, since Level_Button::ButtonPressed has already done so. The new music state
// differs from kMenuThemePlaying.
void LevelSelectionManager::LoadLevelPressed() {
  gameMusicManager->state = GameMusicManager::kFadingOut;
  anim->Play("LevelSelection_LoadLevelPressed");
}

void LevelSelectionManager::LoadLevel() { world()->LoadScene(levelToLoad); }

void LevelSelectionManager::ViewAdPressed() {
  Click();
  adManager->ShowRewardedVideo();
}

void LevelSelectionManager::SkinButtonPressed() {
  Click();
  // SkinsPanelFadeIn makes no click of its own, unlike SkinsPanelFadeOut, hence the one above.
  otherDialogsManager->SkinsPanelFadeIn();
}

void LevelSelectionManager::Click() { ButtonClick::Play(*gameManager, *gameSoundManager); }

}  // namespace leapling
