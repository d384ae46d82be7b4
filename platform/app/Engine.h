#pragma once
// The engine's own component classes and settings, shared by the program and by tests
// that build worlds of their own.
#include <functional>
#include <string>

#include "platform/app/GameEntry.h"

namespace lp {

// Registers every platform component class (physics, animation, drawing, interface,
// audio). Safe to call more than once.
void RegisterEngineComponents();
// Reads the layer names and collision matrix (scenes/physics.json) and the sorting
// layers through the data folders; false with `error` set when a file is broken.
bool LoadEngineSettings(std::string* error);
// Everything the program registers and reads before its first scene, in its order: the
// engine's components, its settings, the build order (scenes/build.json) and then the
// game's classes and hooks (`registerGame`, lp::RegisterGame in the program). Tests that
// play the game call it too. False with `error` set when a data file is broken.
bool StartEngine(const std::function<GameHooks()>& registerGame, GameHooks* hooks, std::string* error);

}  // namespace lp
