#pragma once
// A pressable interface element. A pointer going down on it presses it (onPress, once
// however many pointers hold it), the last pointer leaving releases it (onRelease),
// and a pointer lifted over it clicks it (onClick, after the release). A pointer that
// goes down on it and up elsewhere releases it without a click; several pointers on
// several buttons are independent, so that "right" and "jump" can be held together.
// While not interactable (its own flag, or a CanvasGroup above) it still takes the
// pointers that land on it but does nothing, and is drawn tinted with disabledColor.
// Keys and a gamepad reach it through the interface's focus (UIFocus) unless it is not
// `navigable` (the held controls of play, which the keys drive directly).
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace lp {

enum class ButtonEvent { Press, Release, Click };

class Button : public Component {
  LP_COMPONENT(Button)

 public:
  bool interactable = true;
  bool navigable = true;      // the focus can land on it
  bool defaultFocus = false;  // where the focus starts on its canvas
  // Multiply the colours of the graphics on the button's own object.
  Color normalColor{1.f, 1.f, 1.f, 1.f};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.f};
  Color disabledColor{0.6f, 0.6f, 0.6f, 0.5f};
  std::vector<MethodCall> onClick;
  std::vector<MethodCall> onPress;
  std::vector<MethodCall> onRelease;

  void Reflect(FieldVisitor& v) override;
  void OnDisable() override;

  // Its own flag, and every enabled CanvasGroup at or above it allows interaction.
  bool IsInteractable() const;
  void SetInteractable(bool on) { interactable = on; }
  bool isPressed() const { return !pointers_.empty(); }
  // Code can listen too; listeners run after the data's calls and are not copied by Instantiate.
  void AddListener(ButtonEvent event, std::function<void()> listener);
  Color CurrentTint() const;

  // For the interface system: pointer `id` went down on the button, or came up (over
  // it or not); Cancel drops every pointer, releasing the button if it was held.
  void PointerDown(int64_t id);
  void PointerUp(int64_t id, bool overButton);
  void Cancel();

 private:
  void Fire(ButtonEvent event);
  std::vector<int64_t> pointers_;
  std::vector<std::pair<ButtonEvent, std::function<void()>>> listeners_;
};

}  // namespace lp
