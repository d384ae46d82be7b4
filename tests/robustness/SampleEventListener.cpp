/*
 * Registers the component type first, then chains its two methods under the names by which events
 * call them.
 */
#include "SampleEventListener.h"

#include "platform/core/ComponentRegistry.h"

namespace lp::robustness {

void SampleEventListener::Register() {
  ComponentRegistry::Instance()
      .Register<SampleEventListener>()
      .Method("Note", &SampleEventListener::Note)
      .Method("Hide", &SampleEventListener::Hide);
}

}  // namespace lp::robustness
