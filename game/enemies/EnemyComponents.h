#pragma once

namespace leapling {

// Registers the enemies' component classes (so far the final level's Heart). Safe to
// call more than once.
void RegisterEnemyComponents();

}  // namespace leapling
