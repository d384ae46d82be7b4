#pragma once
// Internal to the physics layer: hands contact events to the components' hooks.
#include <vector>

#include "platform/physics/PhysicsRecords.h"

namespace lp {

class ContactDispatcher {
 public:
  // Each event goes to every component of `a`'s object and of its body's object, about
  // `b`, then the same the other way round. Objects that are inactive by then are
  // skipped; a component's own enabled flag does not matter, so a disabled script can
  // still react to a contact.
  static void Deliver(const std::vector<ContactEvent>& events);

 private:
  static void Send(GameObject* receiver, ContactEvent::Kind kind, Collider2D* other);
};

}  // namespace lp
