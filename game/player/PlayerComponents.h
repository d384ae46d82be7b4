#pragma once
// The hero's component classes and the methods data may call on them.

namespace leapling {

// Registers PlayerController (with "NotSwimming" for the swim-stroke animation and the
// pause and input operations for buttons) and Player_Killer.
void RegisterPlayerComponents();

}  // namespace leapling
