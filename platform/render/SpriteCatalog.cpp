#include "platform/render/SpriteCatalog.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/core/AssetPaths.h"
#include "platform/data/SvgNumbers.h"
#include "platform/data/SvgSize.h"
#include "platform/render/ScreenMetrics.h"

namespace lp {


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
  if (!SvgNumbers::AllWithin(info.svgText)) {
    std::cerr << "leapling: sprite '" << name << "' (" << *path
              << ") has a number too large to draw; drawing a placeholder\n";
    info.missing = true;
    return info;
  }
  auto size = SvgSize::Parse(info.svgText);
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


}  // namespace lp
