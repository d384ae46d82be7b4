#pragma once
// A tiny level for the hero's tests: a shell with a camera and a level controller, and a
// map drawn as text ('#' solid ground, 'H' the hero standing on the cell's bottom),
// played headless in 1/60 s frames.
#include <memory>
#include <string>
#include <vector>

#include "game/level/LevelManager.h"
#include "game/player/PlayerController.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"

namespace leapling::testing {

class HeroWorld {
 public:
  static constexpr float kFrame = 1.f / 60.f;
  // The view shows x from 0 to 20 and y from 0 to 11.25 until the camera moves.
  static constexpr float kCameraX = 10.f;

  // `rows` from the top; every row has the same length.
  explicit HeroWorld(const std::vector<std::string>& rows, bool water = false);
  ~HeroWorld();

  // One frame; `press` and `release` are fed before it as key changes.
  void Frame(std::vector<lp::Action> press = {}, std::vector<lp::Action> release = {});
  void Frames(int count);

  PlayerController& hero() const { return *hero_; }
  LevelManager& level() const { return *level_; }
  lp::Vector3 heroPosition() const { return hero_->transform()->position(); }
  lp::Vector3 cameraPosition() const;
  bool AnimBool(const std::string& name) const;
  // The world x of the left edge of map column `column`.
  static float ColumnX(int column) { return static_cast<float>(column); }

 private:
  std::string WriteMap(const std::vector<std::string>& rows, bool water);

  std::string root_;
  std::unique_ptr<lp::World> world_;
  PlayerController* hero_ = nullptr;
  LevelManager* level_ = nullptr;
};

}  // namespace leapling::testing
