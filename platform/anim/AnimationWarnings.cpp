/*
 * Prints a message to standard error unless the current EngineContext already holds the same text
 * in its set of printed messages.
 */
#include "platform/anim/AnimationWarnings.h"

#include <iostream>
#include <set>

#include "platform/core/EngineContext.h"

namespace lp {

namespace {
struct SaidWarnings {
  std::set<std::string> messages;
};
}  // namespace

void AnimationWarnings::Once(const std::string& message) {
  if (EngineContext::Current().Get<SaidWarnings>().messages.insert(message).second)
    std::cerr << "animation: " << message << "\n";
}

}  // namespace lp
