#pragma once
// The buttons of a level's panels that reach beyond the level: rewarded videos, the
// add-on and skins dialogs, and web links.
#include <string>

namespace leapling {

class LevelManager;

class PanelButtons {
 public:
  explicit PanelButtons(LevelManager& level) : level_(level) {}

  // `linkName` names a link of scenes/links.json.
  void OpenLink(const std::string& linkName);
  void ViewAdPressed();
  void ViewAdPressedReborn();
  // The add-on panel over the level, pausing play (no click: the pause makes its own).
  void AddOnWithPause();
  // The add-on panel, the level's state left as it is (from a panel that already stopped play).
  void AddOnWithoutPause();
  void SkinButtonPressed();

 private:
  void OpenAddOnPanel();

  LevelManager& level_;
};

}  // namespace leapling
