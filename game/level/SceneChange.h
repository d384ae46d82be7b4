#pragma once
// The scene change at the end of a level: once the fade panel has covered the screen
// (`fadeCompleted`), the level asks for the scene it is leaving for: the same level
// again (`restarting`), the level selection "0B" (`loadingMenu`) or the next level in
// build order (`loadingNextLevel`). The request is repeated every frame until the scene
// is replaced at the end of a frame.
namespace leapling {

class LevelManager;

class SceneChange {
 public:
  explicit SceneChange(LevelManager& level) : level_(level) {}

  void Step();

 private:
  LevelManager& level_;
};

}  // namespace leapling
