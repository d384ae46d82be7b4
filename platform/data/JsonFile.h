#pragma once
// Reading JSON data files with errors that name the file, line and column.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace lp {

class JsonFile {
 public:
  // The largest data file read (the biggest shipped level is some 25 KB).
  static constexpr size_t kMaxBytes = 32u << 20;

  // Reads and parses `path`; throws LoadError naming the file (and the line and column
  // of a syntax error), also when it is not a regular file or larger than kMaxBytes.
  static nlohmann::json Read(const std::string& path);
  // Parses `text` that came from `sourceName`; throws LoadError like Read, also for
  // lists and objects nested more than 256 deep.
  static nlohmann::json Parse(const std::string& text, const std::string& sourceName);
  // Whether `value` is a whole number from `lowest` to `highest` (`highest` >= 0), so
  // that reading it as an int of that range cannot wrap.
  static bool IsWholeNumberWithin(const nlohmann::json& value, int64_t lowest, int64_t highest);
  // Whether `value` is a number a float can hold (converting a larger one is undefined).
  static bool IsFloat(const nlohmann::json& value);
  // Resolves a data-relative path ("scenes/1.json") through the asset roots, or throws.
  static std::string Locate(const std::string& relative);
};

}  // namespace lp
