#pragma once

namespace leapling {

// Registers the blocks' component classes (breakable blocks, reward boxes, their bodies
// and flying coins) and the methods their animations call. Safe to call more than once.
void RegisterBlockComponents();

}  // namespace leapling
