#include "platform/render/SpriteCatalog.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/core/AssetPaths.h"
#include "platform/render/ScreenMetrics.h"

namespace lp {

namespace {

// The value of attribute `name` inside the tag text, if present.
std::optional<std::string> Attribute(const std::string& tag, const std::string& name) {
  size_t at = 0;
  while ((at = tag.find(name, at)) != std::string::npos) {
    bool startsWord = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t' || tag[at - 1] == '\r');
    size_t eq = tag.find_first_not_of(" \t\r\n", at + name.size());
    if (startsWord && eq != std::string::npos && tag[eq] == '=') {
      size_t open = tag.find_first_of("\"'", eq + 1);
      if (open == std::string::npos) return std::nullopt;
      size_t close = tag.find(tag[open], open + 1);
      if (close == std::string::npos) return std::nullopt;
      return tag.substr(open + 1, close - open - 1);
    }
    at += name.size();
  }
  return std::nullopt;
}

std::optional<float> LeadingNumber(const std::string& text) {
  try {
    size_t used = 0;
    float v = std::stof(text, &used);
    return used > 0 ? std::optional<float>(v) : std::nullopt;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

SpriteCatalog& SpriteCatalog::Instance() {
  static SpriteCatalog catalog;
  return catalog;
}

int SpriteCatalog::Find(const std::string& name) {
  if (name.empty()) return kNoSprite;
  auto it = ids_.find(name);
  if (it != ids_.end()) return it->second;
  int id = static_cast<int>(sprites_.size());
  sprites_.push_back(Load(name));
  ids_.emplace(name, id);
  return id;
}

SpriteInfo SpriteCatalog::Load(const std::string& name) const {
  SpriteInfo info;
  info.name = name;
  info.pixelSize = {kPlaceholderPixels, kPlaceholderPixels};
  std::string relative = "assets/sprites/" + name + ".svg";
  auto path = AssetPaths::Resolve(relative);
  if (!path) {
    std::cerr << "leapling: missing sprite '" << name << "' (no " << relative << "); drawing a placeholder\n";
    info.missing = true;
    return info;
  }
  std::ifstream in(*path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  info.path = *path;
  info.svgText = text.str();
  auto size = ParseSvgSize(info.svgText);
  if (!size || size->x <= 0 || size->y <= 0) {
    std::cerr << "leapling: sprite '" << name << "' (" << *path << ") has no usable size; drawing a placeholder\n";
    info.missing = true;
    return info;
  }
  info.pixelSize = *size;
  return info;
}

Vector2 SpriteCatalog::SizeInUnits(int id) const {
  return Info(id).pixelSize / ScreenMetrics::kPixelsPerUnit;
}

void SpriteCatalog::MarkBroken(int id, const std::string& reason) {
  SpriteInfo& info = sprites_[static_cast<size_t>(id)];
  if (info.missing) return;
  std::cerr << "leapling: sprite '" << info.name << "' cannot be drawn (" << reason << "); drawing a placeholder\n";
  info.missing = true;
}

std::optional<Vector2> SpriteCatalog::ParseSvgSize(const std::string& svgText) {
  size_t open = svgText.find("<svg");
  if (open == std::string::npos) return std::nullopt;
  size_t close = svgText.find('>', open);
  if (close == std::string::npos) return std::nullopt;
  std::string tag = svgText.substr(open, close - open);
  if (auto box = Attribute(tag, "viewBox")) {
    std::istringstream numbers(*box);
    std::string field;
    std::vector<float> values;
    while (numbers >> field) {
      for (std::string part; !field.empty();) {
        size_t comma = field.find(',');
        part = field.substr(0, comma);
        field = comma == std::string::npos ? "" : field.substr(comma + 1);
        if (auto v = LeadingNumber(part)) values.push_back(*v);
      }
    }
    if (values.size() == 4) return Vector2{values[2], values[3]};
  }
  auto width = Attribute(tag, "width");
  auto height = Attribute(tag, "height");
  if (width && height) {
    auto w = LeadingNumber(*width);
    auto h = LeadingNumber(*height);
    if (w && h) return Vector2{*w, *h};
  }
  return std::nullopt;
}

}  // namespace lp
