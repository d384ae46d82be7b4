/*
 * Passes reflection on to Component, adding no fields of its own.
 */
#include "game/world/MovableWorldObject.h"

namespace leapling {

void MovableWorldObject::Reflect(lp::FieldVisitor& v) { Component::Reflect(v); }

}  // namespace leapling
