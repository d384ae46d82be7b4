#pragma once

namespace lp {

// Makes the interface classes known to scene files and adds the interface's drawing
// pass to the display. Safe to call more than once.
void RegisterUIComponents();

}  // namespace lp
