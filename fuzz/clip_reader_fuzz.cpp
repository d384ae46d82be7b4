// Any bytes as an animation clip file: read, they give a clip or a LoadError.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzSetup.h"
#include "platform/anim/ClipReader.h"
#include "platform/core/World.h"
#include "platform/data/JsonFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  lp::fuzz::PrepareLoaders();
  const char* file = "scenes/animations/fuzz.clip.json";
  try {
    lp::ClipReader::Read(lp::JsonFile::Parse(lp::fuzz::TextOf(data, size), file), "fuzz", file);
  } catch (const lp::LoadError&) {
  }
  return 0;
}
