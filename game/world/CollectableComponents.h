#pragma once

namespace leapling {

// Registers the collectables' component classes (coins and their sparkle, the growth and
// invincibility items) and the methods their animations call. Safe to call more than once.
void RegisterCollectableComponents();

}  // namespace leapling
