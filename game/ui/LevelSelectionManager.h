#pragma once
// The level selection, scene "0B": five world pages of level buttons (green, ice,
// desert, jungle, volcanic; 20 levels a page), the page arrows, the way back to the main
// menu, the skins panel and a rewarded video. It opens on the page of the highest
// unlocked level, keeps the menu theme playing, and the back key closes its top dialog.
// Page changes and scene changes run in its own animations, whose events call back here.
#include <string>

#include "platform/core/Component.h"

namespace lp {
class Animator;
}

namespace leapling {

class AdManager;
class GameManager;
class GameMusicManager;
class GameSoundManager;
class OtherDialogsManager;

class LevelSelectionManager : public lp::Component {
  LP_COMPONENT(LevelSelectionManager)

 public:
  GameManager* gameManager = nullptr;
  GameMusicManager* gameMusicManager = nullptr;
  GameSoundManager* gameSoundManager = nullptr;
  AdManager* adManager = nullptr;
  OtherDialogsManager* otherDialogsManager = nullptr;  // the object named "OtherDialogsManager"
  lp::Animator* anim = nullptr;                        // its own
  std::string levelToLoad;  // the level scene a level button chose

  void Reflect(lp::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void Update() override;

  // The page arrows: each plays "LevelSelection_" and its own name.
  void GreenToIce();
  void IceToGreen();
  void IceToDesert();
  void DesertToIce();
  void DesertToJungle();
  void JungleToDesert();
  void JungleToVolcanic();
  void VolcanicToJungle();

  void ToMainMenUPressed();
  void LoadMainMenu();  // event at the end of "LevelSelection_ToMainMenuPressed"
  void LoadLevelPressed();
  void LoadLevel();  // event at the end of "LevelSelection_LoadLevelPressed"
  void ViewAdPressed();
  void SkinButtonPressed();

  // The state that shows the page of the highest unlocked level at start.
  static const char* FirstPageState(int levelsUnlocked);

 private:
  void Click();
  void TurnPage(const char* operation);
};

}  // namespace leapling
