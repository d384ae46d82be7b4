#pragma once

namespace leapling {

// Registers the enemies' component classes: the enemy base, its kinds, the kill box and
// the final level's heart. Safe to call more than once.
void RegisterEnemyComponents();

}  // namespace leapling
