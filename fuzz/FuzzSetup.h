#pragma once
// What every fuzz harness needs before its first input: the engine's and the game's
// classes registered, the source tree as the data root, the shipped physics layers.
#include <cstddef>
#include <cstdint>
#include <string>

namespace lp::fuzz {

// Safe to call more than once.
void PrepareLoaders();

// The harness input as text.
std::string TextOf(const uint8_t* data, size_t size);

}  // namespace lp::fuzz
