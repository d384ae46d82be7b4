/*
 * Forwards each query to the current world's clock, so a world must exist first.
 */
#include "platform/core/Time.h"

#include "platform/core/World.h"

namespace lp {

float Time::deltaTime() { return World::Current()->clock().deltaTime; }
double Time::time() { return World::Current()->clock().time; }
uint64_t Time::frameCount() { return World::Current()->clock().frameCount; }

}  // namespace lp
