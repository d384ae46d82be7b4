#pragma once
// The engine's own component classes and settings, shared by the program and by tests
// that build worlds of their own.
#include <string>

namespace lp {

// Registers every platform component class (physics, animation, drawing, interface,
// audio). Safe to call more than once.
void RegisterEngineComponents();
// Reads the layer names and collision matrix (scenes/physics.json) and the sorting
// layers through the data folders; false with `error` set when a file is broken.
bool LoadEngineSettings(std::string* error);

}  // namespace lp
