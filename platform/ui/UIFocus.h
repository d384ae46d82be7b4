#pragma once
// How keys and a gamepad reach the interface. One button has the focus and is drawn
// with a ring; the arrows (d-pad) move the focus to the nearest button in that
// direction, and Confirm (Enter) or jump (Space, pad A) presses it.
//
// Only buttons a pointer could press take part: navigable, interactable, with their
// centre on the screen and not covered there by something in front, so an open dialog
// takes the focus from what lies behind it and gives it back when it closes. With no
// such button (a level in play, whose held controls are not navigable) the keys are
// left to the game; otherwise the presses the focus uses are consumed, so that the game
// does not also act on them.
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace lp {

class Button;
class InputState;
class Painter;
struct UINode;

class UIFocus {
 public:
  // Focus presses use this pointer id, which no mouse, touch or script has.
  static constexpr int64_t kFocusPointer = -2;

  // Whether any of the keys the focus acts on went down this frame.
  static bool KeysPressed(const InputState& input);
  // Acts on this frame's presses of the arrows, Confirm and jump. `nodes` is the
  // interface's layout, `screenSize` the output in virtual pixels.
  void HandleKeys(InputState& input, const std::vector<UINode>& nodes, Vector2 screenSize);
  // The button the ring belongs around: the focused one while it can be reached, else
  // where the focus would start. Null when no button can take the focus.
  Button* Shown(const std::vector<UINode>& nodes, Vector2 screenSize) const;
  // Draws the ring around `node`'s rectangle.
  static void DrawRing(Painter& painter, const UINode& node);

  void Forget(const Button* button);
  void Clear() {
    focused_ = nullptr;
    covered_.clear();
  }
  Button* focused() const { return focused_; }

 private:
  struct Candidate {
    Button* button;
    const UINode* node;
    Vector2 centre;  // screen coordinates
  };
  static std::vector<Candidate> Candidates(const std::vector<UINode>& nodes, Vector2 screenSize);
  static const Candidate* Find(const std::vector<Candidate>& candidates, const Button* button);
  static const Candidate* Starting(const std::vector<Candidate>& candidates);
  static const Candidate* Nearest(const std::vector<Candidate>& candidates, const Candidate& from, Vector2 direction);

  // The button that has the focus now, or the one it goes back to once reachable again.
  const Candidate* Resolve(const std::vector<Candidate>& candidates) const;

  Button* focused_ = nullptr;
  // Buttons that lost the focus by being covered (a dialog opened over them), most
  // recent last: when the dialog closes, the focus goes back to where it was.
  std::vector<Button*> covered_;
};

}  // namespace lp
