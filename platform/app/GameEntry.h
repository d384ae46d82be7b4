#pragma once
// What the game library provides to the program: its component classes, report
// sections, map loader and the condition that ends a level run (--until-end).
#include <functional>

namespace lp {

struct GameHooks {
  // True once the level is over (lost or won); --until-end stops at the first such frame.
  std::function<bool()> levelEnded;
};

// Defined by the game library. Called once before the first scene loads.
GameHooks RegisterGame();

}  // namespace lp
