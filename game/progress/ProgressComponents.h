#pragma once

namespace leapling {

// Registers the progress store's component class (GameManager) and the methods that
// buttons and animation events may call on it. Safe to call more than once.
void RegisterProgressComponents();

}  // namespace leapling
