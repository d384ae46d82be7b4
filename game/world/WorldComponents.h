#pragma once

namespace leapling {

// Registers the world objects' component classes (so far the level furniture). Safe to
// call more than once.
void RegisterWorldComponents();

}  // namespace leapling
