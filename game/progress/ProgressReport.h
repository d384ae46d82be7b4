#pragma once
// The report section of the progress store (--report).
#include <nlohmann/json.hpp>

namespace leapling {

class ProgressReport {
 public:
  // {key: value} for every progress key the store holds, by its stored name.
  static nlohmann::json Store();
  // Adds the "store" section.
  static void AddSections();
};

}  // namespace leapling
