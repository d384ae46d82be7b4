/*
 * Turns a font name, pixel size and outline width into a small integer id, opening the font on
 * first request. Find looks through the fonts asked for before, then resolves the name to a path,
 * loads the file's bytes and opens a font over them. Sizes and outlines of one file share its
 * bytes, and failures are stored at each stage so that they are neither retried nor reported
 * again.
 */
#include "platform/render/FontLibrary.h"

#include <iostream>

#include "platform/core/AssetPaths.h"
#include "platform/core/FileHandle.h"

namespace lp {

FontLibrary& FontLibrary::Instance() {
  static FontLibrary library;
  return library;
}

FontLibrary::~FontLibrary() {
  // Fonts outlive the program's last frame. TTF_Quit does not close them, so close each.
  for (auto& entry : fonts_)
    if (entry.font) TTF_CloseFont(entry.font);
  fonts_.clear();
  if (started_) TTF_Quit();
}

bool FontLibrary::Started() {
  // Start-up is tried once; after a failure this keeps returning false without a new message.
  if (started_ || startFailed_) return started_;
  if (TTF_Init() != 0) {
    std::cerr << "leapling: cannot start the font library: " << TTF_GetError() << "; no text will be drawn\n";
    startFailed_ = true;
    return false;
  }
  started_ = true;
  return true;
}

const std::string* FontLibrary::FileBytes(const std::string& path) {
  if (auto it = fileBytes_.find(path); it != fileBytes_.end()) return it->second.empty() ? nullptr : &it->second;
  std::string bytes, why;
  if (!FileHandle::ReadFile(path, kMaxFileBytes, &bytes, &why) || bytes.empty()) {
    std::cerr << "leapling: font " << path << " " << (why.empty() ? "is empty" : why) << "\n";
    bytes.clear();
  }
  // An empty entry remembers a failure, so that it is not retried for every size.
  auto& kept = fileBytes_[path] = std::move(bytes);
  return kept.empty() ? nullptr : &kept;
}

std::string FontLibrary::PathOf(const std::string& name) {
  // A name with a dot is taken as a complete file name; "Comfortaa-Bold" becomes
  // "Comfortaa-Bold.ttf".
  std::string file = name.find('.') == std::string::npos ? name + ".ttf" : name;
  if (auto path = AssetPaths::Resolve("assets/fonts/" + file)) return *path;
  if (warned_.insert(name).second)
    std::cerr << "leapling: missing font '" << name << "' (no assets/fonts/" << file << "); using " << kDefaultFont << "\n";
  // The default font has nothing to fall back to; Find treats the empty path as no font.
  if (name == kDefaultFont) return {};
  auto fallback = AssetPaths::Resolve(std::string("assets/fonts/") + kDefaultFont + ".ttf");
  return fallback ? *fallback : std::string();
}

int FontLibrary::Find(const std::string& name, int pixelSize, int outlinePixels) {
  for (size_t i = 0; i < fonts_.size(); ++i)
    if (fonts_[i].name == name && fonts_[i].pixelSize == pixelSize && fonts_[i].outline == outlinePixels)
      return fonts_[i].font ? static_cast<int>(i) : kNoFont;
  TTF_Font* font = nullptr;
  if (Started() && pixelSize > 0) {
    std::string path = PathOf(name);
    const std::string* bytes = path.empty() ? nullptr : FileBytes(path);
    // SDL reads from these bytes without copying them, so they must stay unchanged while the font
    // is open. Map entries do not move when other files are added. The 1 makes SDL_ttf close the
    // stream with the font.
    if (bytes) font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1, pixelSize);
    if (font) {
      TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
      TTF_SetFontOutline(font, outlinePixels);
    } else if (bytes && warned_.insert(path).second) {
      std::cerr << "leapling: cannot open font " << path << ": " << TTF_GetError() << "\n";
    }
  }
  // Failures are remembered too, so that a broken font is not retried every frame.
  fonts_.push_back({name, pixelSize, outlinePixels, font});
  // The id is an index into fonts_, which only grows until the destructor, so ids stay valid.
  return font ? static_cast<int>(fonts_.size() - 1) : kNoFont;
}

int FontLibrary::Advance(int id, uint32_t codepoint) const {
  int minx, maxx, miny, maxy, advance;
  if (TTF_GlyphMetrics32(Font(id), codepoint, &minx, &maxx, &miny, &maxy, &advance) != 0) return 0;
  return advance;
}

int FontLibrary::Kerning(int id, uint32_t previous, uint32_t codepoint) const {
  return TTF_GetFontKerningSizeGlyphs32(Font(id), previous, codepoint);
}

}  // namespace lp
