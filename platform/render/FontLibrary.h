#pragma once
// The fonts below assets/fonts, opened through SDL_ttf once per file, pixel size and
// outline width. A font name is the file stem ("Comfortaa-Bold"); an unknown name warns
// once and falls back to the default font.
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace lp {

class FontLibrary {
 public:
  static constexpr const char* kDefaultFont = "Comfortaa-Bold";
  static constexpr int kNoFont = -1;

  static FontLibrary& Instance();
  ~FontLibrary();

  // The id of `name` at `pixelSize` (em height in output pixels, > 0) drawn with an
  // outline of `outlinePixels` (0 for none); kNoFont when no font file can be opened.
  int Find(const std::string& name, int pixelSize, int outlinePixels = 0);
  // Precondition: `id` came from Find and is not kNoFont.
  TTF_Font* Font(int id) const { return fonts_[static_cast<size_t>(id)].font; }
  int Outline(int id) const { return fonts_[static_cast<size_t>(id)].outline; }

  // The horizontal advance of `codepoint` in output pixels (0 for a glyph the font lacks).
  int Advance(int id, uint32_t codepoint) const;
  int Kerning(int id, uint32_t previous, uint32_t codepoint) const;

 private:
  struct Entry {
    std::string name;
    int pixelSize;
    int outline;
    TTF_Font* font;
  };
  std::string PathOf(const std::string& name);
  bool Started();
  // The bytes of a font file, read once and kept while fonts made from them live;
  // null (with a warning) when the file cannot be read.
  const std::string* FileBytes(const std::string& path);

  // The largest font file read (the shipped ones are some 135 KB).
  static constexpr size_t kMaxFileBytes = 32u << 20;

  std::map<std::string, std::string> fileBytes_;
  std::vector<Entry> fonts_;
  std::set<std::string> warned_;
  bool started_ = false;
  bool startFailed_ = false;
};

}  // namespace lp
