/*
 * Adds Animator to the component registry and binds the name "Play" to its method.
 */
#include "platform/anim/AnimationComponents.h"

#include "platform/anim/Animator.h"
#include "platform/core/ComponentRegistry.h"

namespace lp {

void RegisterAnimationComponents() {
  ComponentRegistry::Instance().Register<Animator>().Method("Play", &Animator::Play);
}

}  // namespace lp
