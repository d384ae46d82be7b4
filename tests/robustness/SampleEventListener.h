#pragma once
// The animation tests' sample clips (scenes/animations/samples/) call event methods that
// only a test registers; this stand-in registers the same names so that those clips load
// here as they do in the animation tests.
#include <string>

#include "platform/core/Component.h"

namespace lp::robustness {

class SampleEventListener : public lp::Component {
 public:
  LP_COMPONENT(SampleEventListener)
  void Note(const std::string&) {}
  void Hide() {}
  static void Register();
};

}  // namespace lp::robustness
