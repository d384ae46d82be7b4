/*
 * Holds one process-wide table of layer names and translates between names, numbers and mask bits.
 */
#include "platform/core/Layers.h"

#include <charconv>

namespace lp {

namespace {
std::array<std::string, Layers::kCount>& Table() {
  // Only slot 0 starts with a name; the others are empty until SetNames replaces the whole table.
  static std::array<std::string, Layers::kCount> names{"Default"};
  return names;
}
}  // namespace

void Layers::SetNames(const std::array<std::string, kCount>& names) { Table() = names; }

const std::string& Layers::Name(int layer) {
  static const std::string none;
  return layer >= 0 && layer < kCount ? Table()[layer] : none;
}

std::optional<int> Layers::Find(const std::string& nameOrNumber) {
  // Names are tried before numbers, so a layer named "5" wins over layer 5.
  for (int i = 0; i < kCount; ++i)
    if (!Table()[i].empty() && Table()[i] == nameOrNumber) return i;
  int value = -1;
  auto [end, ec] = std::from_chars(nameOrNumber.data(), nameOrNumber.data() + nameOrNumber.size(), value);
  // The number must use up the whole text, so "12" is accepted while "12x" and "32" are not.
  if (ec == std::errc() && end == nameOrNumber.data() + nameOrNumber.size() && value >= 0 && value < kCount)
    return value;
  return std::nullopt;
}

LayerMask Layers::MaskOf(const std::vector<int>& layers) {
  LayerMask m;
  for (int l : layers)
    if (l >= 0 && l < kCount) m.value |= 1u << l;
  return m;
}

}  // namespace lp
