/*
 * Registers the classes and loads the engine settings once per process, aborting if the settings
 * fail to load, and turns raw input bytes into text.
 */
#include "fuzz/FuzzSetup.h"

#include <cstdlib>
#include <iostream>

#include "platform/app/Engine.h"
#include "platform/app/GameEntry.h"
#include "platform/core/AssetPaths.h"

namespace lp::fuzz {

void PrepareLoaders() {
  static bool prepared = false;
  if (prepared) return;
  prepared = true;
  AssetPaths::SetRoots({LEAPLING_SOURCE_DIR});
  RegisterEngineComponents();
  RegisterGame();
  std::string error;
  if (!LoadEngineSettings(&error)) {
    std::cerr << "fuzz: " << error << "\n";
    std::abort();
  }
}

// Built from pointer and length, so zero bytes inside the input are kept.
std::string TextOf(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

}  // namespace lp::fuzz
