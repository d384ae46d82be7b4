#include "platform/data/SvgSize.h"

#include "platform/core/FileHandle.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <regex>

namespace lp {

namespace {
// The pattern lets through text such as "." or "1.2.3" and numbers past a float's
// range; those are no size (std::stof would throw on them).
std::optional<float> Number(const std::string& text) {
  char* end = nullptr;
  errno = 0;
  float value = std::strtof(text.c_str(), &end);
  if (end != text.c_str() + text.size() || errno == ERANGE || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::regex LengthPattern(const char* name) {
  return std::regex(std::string("\\s") + name + "\\s*=\\s*[\"']\\s*([0-9.]+)(px)?\\s*[\"']");
}

// `pattern` from LengthPattern: made once, since making one costs more than reading a file.
std::optional<float> Attribute(const std::string& tag, const std::regex& pattern) {
  std::smatch m;
  if (!std::regex_search(tag, m, pattern)) return std::nullopt;
  return Number(m[1].str());
}

std::optional<Vector2> ViewBoxSize(const std::string& tag) {
  std::smatch m;
  static const std::regex pattern(R"(\sviewBox\s*=\s*["']\s*[-0-9.]+[\s,]+[-0-9.]+[\s,]+([0-9.]+)[\s,]+([0-9.]+)\s*["'])");
  if (!std::regex_search(tag, m, pattern)) return std::nullopt;
  auto width = Number(m[1].str()), height = Number(m[2].str());
  if (!width || !height) return std::nullopt;
  return Vector2{*width, *height};
}
}  // namespace

std::optional<Vector2> SvgSize::Parse(const std::string& text) {
  size_t start = text.find("<svg");
  if (start == std::string::npos) return std::nullopt;
  size_t end = text.find('>', start);
  if (end == std::string::npos) return std::nullopt;
  std::string tag = text.substr(start, end - start);
  // The viewBox first, as the sprites are drawn at their viewBox size.
  auto box = ViewBoxSize(tag);
  if (box && box->x > 0 && box->y > 0) return box;
  static const std::regex widthPattern = LengthPattern("width"), heightPattern = LengthPattern("height");
  auto width = Attribute(tag, widthPattern), height = Attribute(tag, heightPattern);
  if (width && height && *width > 0 && *height > 0) return Vector2{*width, *height};
  return std::nullopt;
}

std::optional<Vector2> SvgSize::Read(const std::string& path) {
  std::string text, ignored;
  if (!FileHandle::ReadFile(path, kMaxBytes, &text, &ignored)) return std::nullopt;
  return Parse(text);
}

}  // namespace lp
