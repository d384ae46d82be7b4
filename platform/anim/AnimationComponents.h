#pragma once
// Registers the animation module's component classes, and the methods data may call on
// them, with the ComponentRegistry. Call once at start, before loading scenes or clips.
namespace lp {

void RegisterAnimationComponents();

}  // namespace lp
