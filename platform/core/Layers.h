#pragma once
// The names of the 32 object layers. The physics data file fills them in; data files
// name layers and layer masks by these names.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace lp {

class Layers {
 public:
  static constexpr int kCount = 32;
  // Unnamed layers keep an empty name.
  static void SetNames(const std::array<std::string, kCount>& names);
  static const std::string& Name(int layer);
  // The layer of that name, or of that decimal number ("12"), if any.
  static std::optional<int> Find(const std::string& nameOrNumber);
  static LayerMask MaskOf(const std::vector<int>& layers);
};

}  // namespace lp
