#pragma once
// A whole number shown on a Text: a prefix and the number padded with zeros to at
// least `minDigits` ("Coins 007"). Data can raise or set it by name ("Add", "Set"),
// from a button or an animation event; the label is rewritten only when the shown
// value changes, so its layout is not rebuilt every frame.
#include <string>

#include "platform/core/Component.h"

namespace lp {

class Text;

class NumberText : public Component {
  LP_COMPONENT(NumberText)

 public:
  int value = 0;
  int minDigits = 1;  // >= 1
  std::string prefix;
  Text* label = nullptr;  // where the number shows; the Text on this object when left empty

  void Reflect(FieldVisitor& v) override;
  void Start() override { Show(); }
  void LateUpdate() override { Show(); }

  void Add(int amount) { value += amount; }
  void Set(int newValue) { value = newValue; }
  // The text for `value`: "-07" for -7 with two digits.
  std::string Format() const;

 private:
  void Show();
};

}  // namespace lp
