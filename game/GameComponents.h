#pragma once

namespace leapling {

// Registers every game component class and the methods data may call on them. Safe to
// call more than once; tests that build their own worlds call it with
// lp::RegisterEngineComponents().
void RegisterGameComponents();

}  // namespace leapling
