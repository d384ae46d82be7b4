#pragma once
// Drives the interface of a world: at the start of every frame it takes the frame's
// pointer events (virtual pixels) and the scripted clicks from the input state and
// presses, releases and clicks buttons, then lets the focus act on the keys (UIFocus);
// it also draws the canvases after the world, and the focus ring over them.
// Made on first use by any Canvas.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/WorldSystem.h"
#include "platform/input/Input.h"
#include "platform/ui/UIFocus.h"

namespace lp {

class Button;
class Painter;
class World;
struct ScreenMetrics;
struct UINode;

class UISystem : public WorldSystem {
 public:
  // Scripted clicks press with this pointer id, which no mouse or touch has.
  static constexpr int64_t kScriptPointer = -1;

  explicit UISystem(World& world) : world_(world) {}

  void BeginFrame() override;
  void OnSceneUnloaded() override {
    held_.clear();
    focus_.Clear();
  }

  // One pointer event, its position in virtual pixels (see Display::WindowToVirtual).
  void HandlePointer(const PointerEvent& event);
  // Presses and releases the button of the named active object (a name or a path),
  // as a tap would; false, with a warning once per name, when there is no such
  // interactable button.
  bool ClickByName(const std::string& objectName);
  // The names a click of an input script reaches now, sorted: active, interactable
  // buttons that their name finds (the first active object of a name).
  static std::vector<std::string> ClickableButtonNames(const World& world);
  // The button a pointer at `screenPoint` lands on, interactable or not; null when it
  // lands on no button or something in front of one takes it.
  Button* ButtonAt(Vector2 screenPoint) const;
  // Drops a button that stops existing or being active (from Button::OnDisable).
  void Forget(Button* button);
  const UIFocus& focus() const { return focus_; }
  // The button a pointer at `screenPoint` lands on among laid-out `nodes`, interactable
  // or not; null when it lands on no button or something in front of one takes it.
  static Button* HitTest(const std::vector<UINode>& nodes, Vector2 screenPoint);

  // The overlay pass of the display: every canvas of `world`, back to front, from the
  // last element that covers the whole screen opaquely (what is behind it cannot show).
  static void Draw(World& world, Painter& painter, const ScreenMetrics& metrics);
  // Whether some element covers the whole screen opaquely this frame.
  static bool CoversScreen(const World& world, const ScreenMetrics& metrics);

 private:
  // The index of the last node that covers the whole screen opaquely, or none.
  static std::optional<size_t> LastCover(const std::vector<UINode>& nodes, const ScreenMetrics& metrics);
  void ReleaseLockedButtons();
  std::string RecordedName(const Button& button) const;

  World& world_;
  std::unordered_map<int64_t, Button*> held_;  // pointer id -> the button it pressed
  std::set<std::string> warnedClicks_;
  UIFocus focus_;
};

}  // namespace lp
