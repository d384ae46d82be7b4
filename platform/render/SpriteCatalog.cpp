/*
 * Turns sprite names into ids and keeps what was read for them. Find loads a name the first time
 * it is asked for and appends the result, so an id is an index into sprites_ and stays valid
 * because entries are not erased. A failed load is stored as well, which is why its warning is not
 * repeated on later lookups.
 */
#include "platform/render/SpriteCatalog.h"

#include <iostream>

#include "platform/core/AssetPaths.h"
#include "platform/core/FileHandle.h"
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
  // Appending may move the entries, so a reference obtained from Info must not be kept across a
  // Find that loads a new name.
  sprites_.push_back(Load(name));
  ids_.emplace(name, id);
  return id;
}

SpriteInfo SpriteCatalog::Load(const std::string& name) const {
  SpriteInfo info;
  info.name = name;
  // Set before the checks so that an early return still leaves a size to lay the placeholder out
  // with.
  info.pixelSize = {kPlaceholderPixels, kPlaceholderPixels};
  std::string relative = "assets/sprites/" + name + ".svg";
  auto path = AssetPaths::Resolve(relative);
  if (!path) {
    std::cerr << "leapling: missing sprite '" << name << "' (no " << relative << "); drawing a placeholder\n";
    info.missing = true;
    return info;
  }
  info.path = *path;
  std::string why;
  if (!FileHandle::ReadFile(*path, SvgSize::kMaxBytes, &info.svgText, &why)) {
    std::cerr << "leapling: sprite '" << name << "' (" << *path << ") " << why << "; drawing a placeholder\n";
    info.missing = true;
    return info;
  }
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
  // Optional: without a raster the path stays empty and the sprite still counts as found.
  if (auto raster = AssetPaths::Resolve("rasters/" + name + ".raster")) info.rasterPath = *raster;
  return info;
}

Vector2 SpriteCatalog::SizeInUnits(int id) const {
  return Info(id).pixelSize / ScreenMetrics::kPixelsPerUnit;
}

void SpriteCatalog::MarkBroken(int id, const std::string& reason) {
  SpriteInfo& info = sprites_[static_cast<size_t>(id)];
  // The flag also covers load failures, which have already printed their own warning.
  if (info.missing) return;
  std::cerr << "leapling: sprite '" << info.name << "' cannot be drawn (" << reason << "); drawing a placeholder\n";
  info.missing = true;
}


}  // namespace lp
