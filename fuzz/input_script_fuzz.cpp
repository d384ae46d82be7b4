// Any bytes as an input script: parsed, they give a script or an InputScriptError, and
// a script that parses reads back the same from its own text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz/FuzzSetup.h"
#include "platform/input/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    lp::InputScript script = lp::InputScript::Parse(lp::fuzz::TextOf(data, size), "fuzz.txt");
    if (lp::InputScript::Parse(script.ToText(), "fuzz.txt").events() != script.events()) std::abort();
  } catch (const lp::InputScriptError&) {
  }
  return 0;
}
