// Any bytes as a scene file: built through the scene builder, they load or give a
// LoadError; anything else (a crash, a sanitizer report, another exception) is a find.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzSetup.h"
#include "platform/core/World.h"
#include "platform/data/JsonFile.h"
#include "platform/data/PrefabLibrary.h"
#include "platform/data/SceneBuilder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  lp::fuzz::PrepareLoaders();
  lp::PrefabLibrary::Clear();
  try {
    lp::SceneBuilder builder("scenes/fuzz.json");
    builder.AddDocument(lp::JsonFile::Parse(lp::fuzz::TextOf(data, size), "scenes/fuzz.json"));
    builder.Finish();
  } catch (const lp::LoadError&) {
  }
  return 0;
}
