/*
 * Turns contact events into hook calls, in list order. Both objects of a pair hear about the
 * other's collider, and so do their body objects where these are separate.
 */
#include "platform/physics/ContactDispatcher.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"

namespace lp {

void ContactDispatcher::Deliver(const std::vector<ContactEvent>& events) {
  for (const ContactEvent& e : events) {
    Send(e.a->gameObject(), e.kind, e.b);
    // Null when the body is static or sits on the collider's own object, which keeps that object
    // from hearing the event twice.
    if (e.bodyObjectA) Send(e.bodyObjectA, e.kind, e.b);
    Send(e.b->gameObject(), e.kind, e.a);
    if (e.bodyObjectB) Send(e.bodyObjectB, e.kind, e.a);
  }
}

void ContactDispatcher::Send(GameObject* receiver, ContactEvent::Kind kind, Collider2D* other) {
  // An object of colliders alone (a layer's ground) has nobody to tell.
  if (receiver->contactListeners() == 0) return;
  // Components that a hook adds wait for the next event.
  const size_t count = receiver->components().size();
  // The size is read again on each turn because a hook may remove components.
  for (size_t i = 0; i < count && i < receiver->components().size(); ++i) {
    // A hook may deactivate the object midway; its remaining components then hear nothing.
    if (!receiver->activeInHierarchy()) return;
    Component* c = receiver->components()[i].get();
    if (!c->HearsContacts()) continue;
    switch (kind) {
      case ContactEvent::Kind::TriggerEnter: c->OnTriggerEnter2D(other); break;
      case ContactEvent::Kind::TriggerStay: c->OnTriggerStay2D(other); break;
      case ContactEvent::Kind::TriggerExit: c->OnTriggerExit2D(other); break;
      case ContactEvent::Kind::CollisionEnter: c->OnCollisionEnter2D(other); break;
    }
  }
}

}  // namespace lp
