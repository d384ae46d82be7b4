#include "platform/data/JsonFile.h"

#include <cmath>
#include <limits>

#include "platform/core/AssetPaths.h"
#include "platform/core/FileHandle.h"
#include "platform/core/World.h"

namespace lp {

namespace {
std::string LineAndColumn(const std::string& text, size_t byte) {
  size_t line = 1, column = 1;
  for (size_t i = 0; i < byte && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Code that walks a parsed document (printing a value in a message, following children)
// recurses once per level, so a document nested deeper than this is refused before it
// is parsed, instead of running out of stack.
constexpr int kMaxNesting = 256;

void RefuseDeepNesting(const std::string& text, const std::string& sourceName) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxNesting)
        throw LoadError(sourceName + ": " + LineAndColumn(text, i) + ": nested deeper than " +
                        std::to_string(kMaxNesting) + " levels");
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
}
}  // namespace

nlohmann::json JsonFile::Parse(const std::string& text, const std::string& sourceName) {
  RefuseDeepNesting(text, sourceName);
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    std::string message = e.what();
    // The library's own text carries its id and position before the first ": "; keep the
    // whole description after it (which may contain ": " itself, before what was last read).
    size_t colon = message.find(": ");
    std::string what = colon == std::string::npos ? message : message.substr(colon + 2);
    throw LoadError(sourceName + ": " + LineAndColumn(text, e.byte > 0 ? e.byte - 1 : 0) + ": " + what);
  } catch (const nlohmann::json::out_of_range& e) {
    // A number too large for a double ("1e999") is not a syntax error but still bad data.
    std::string message = e.what();
    size_t id = message.find("] ");
    throw LoadError(sourceName + ": " + (id == std::string::npos ? message : message.substr(id + 2)));
  }
}

nlohmann::json JsonFile::Read(const std::string& path) {
  std::string text, why;
  if (!FileHandle::ReadFile(path, kMaxBytes, &text, &why)) throw LoadError(path + ": " + why);
  return Parse(text, path);
}

bool JsonFile::IsWholeNumberWithin(const nlohmann::json& value, int64_t lowest, int64_t highest) {
  if (value.is_number_unsigned()) {
    // Above the largest signed number only as unsigned: compare as unsigned.
    uint64_t number = value.get<uint64_t>();
    return number <= static_cast<uint64_t>(highest) && (lowest <= 0 || number >= static_cast<uint64_t>(lowest));
  }
  if (!value.is_number_integer()) return false;
  int64_t number = value.get<int64_t>();
  return number >= lowest && number <= highest;
}

bool JsonFile::IsFloat(const nlohmann::json& value) {
  return value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max();
}

std::string JsonFile::Locate(const std::string& relative) {
  if (auto found = AssetPaths::Resolve(relative)) return *found;
  throw LoadError(relative + ": no such file in the data folders");
}

}  // namespace lp
