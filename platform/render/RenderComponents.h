#pragma once

namespace lp {

// Makes Camera and SpriteRenderer known to scene files. Safe to call more than once.
void RegisterRenderComponents();

}  // namespace lp
