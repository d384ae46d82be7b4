/*
 * Formats the number afresh on each update and compares it with the label, so changes made
 * directly to the fields show up too.
 */
#include "platform/ui/NumberText.h"

#include <cstdlib>

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace lp {

void NumberText::Reflect(FieldVisitor& v) {
  Component::Reflect(v);
  v.Field("value", value);
  v.Field("minDigits", minDigits);
  v.Field("prefix", prefix);
  v.Field("label", label);
}

std::string NumberText::Format() const {
  // Widened before abs, because the lowest int has no positive counterpart in int.
  std::string digits = std::to_string(std::abs(static_cast<long long>(value)));
  // The sign is not counted: -7 with three digits becomes "-007".
  if (static_cast<int>(digits.size()) < minDigits) digits.insert(0, static_cast<size_t>(minDigits) - digits.size(), '0');
  return prefix + (value < 0 ? "-" : "") + digits;
}

void NumberText::Show() {
  Text* target = label ? label : GetComponent<Text>();
  if (!target) return;
  std::string shown = Format();
  if (target->text != shown) target->text = shown;
}

}  // namespace lp
