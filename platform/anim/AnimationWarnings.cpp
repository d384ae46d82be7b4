#include "platform/anim/AnimationWarnings.h"

#include <iostream>
#include <set>

namespace lp {

void AnimationWarnings::Once(const std::string& message) {
  static std::set<std::string> said;
  if (said.insert(message).second) std::cerr << "animation: " << message << "\n";
}

}  // namespace lp
