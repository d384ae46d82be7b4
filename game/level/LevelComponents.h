#pragma once

namespace leapling {

// Registers the level flow's component classes (LevelManager) and the methods that
// buttons and animation events may call on them. Safe to call more than once.
void RegisterLevelComponents();

}  // namespace leapling
