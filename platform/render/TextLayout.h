#pragma once
// A laid-out text: where each glyph of a string goes inside a box, for a font, size,
// alignment and effect. Labels keep one and rebuild it only when their string, style,
// box or the output scale changes; the glyph pictures themselves are drawn once per
// font and size and shared (see GlyphCache), so a number that changes every frame
// costs a layout, never a rasterisation.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace lp {

enum class TextAlignment {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

enum class TextEffect {
  None,
  Outline,  // a ring of effectDistance.x pixels around each glyph
  Shadow,   // a copy behind the text, moved by effectDistance (y up)
};

struct TextStyle {
  std::string font = "Comfortaa-Bold";  // a file stem below assets/fonts
  float fontSize = 32.f;                 // em height in virtual pixels, > 0
  TextAlignment alignment = TextAlignment::UpperLeft;
  bool wrap = true;                      // break lines between words to fit the box width
  float lineSpacing = 1.f;               // times the font's line height
  TextEffect effect = TextEffect::None;
  Vector2 effectDistance{2.f, -2.f};     // virtual pixels
  bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
  uint32_t codepoint;
  float penX;     // the glyph's pen position from the box's left edge, virtual pixels
  float lineTop;  // the top of its line above the box's bottom edge, virtual pixels
};

class TextLayout {
 public:
  // Lays `text` (UTF-8) out in a box of `boxSize` virtual pixels whose bottom left is
  // the origin (y up); `rasterScale` is output pixels per virtual pixel. Does nothing
  // and returns false when nothing changed since the last call.
  bool Update(const std::string& text, const TextStyle& style, Vector2 boxSize, float rasterScale);

  const std::vector<PlacedGlyph>& glyphs() const { return glyphs_; }
  int fillFont() const { return fillFont_; }      // a FontLibrary id, or kNoFont
  int effectFont() const { return effectFont_; }  // the outline font, or kNoFont
  TextEffect effect() const { return style_.effect; }
  Vector2 effectDistance() const { return style_.effectDistance; }
  float rasterScale() const { return rasterScale_; }
  // The width and height the lines take, virtual pixels.
  Vector2 textSize() const { return textSize_; }
  int lineCount() const { return lineCount_; }
  // How many times the layout was rebuilt.
  int buildCount() const { return buildCount_; }

 private:
  struct Line {
    std::vector<uint32_t> codepoints;
    int width = 0;  // output pixels
  };
  void Build();
  std::vector<Line> BreakLines(const std::vector<uint32_t>& text, int maxWidth) const;
  int Measure(const std::vector<uint32_t>& codepoints) const;

  std::string text_;
  TextStyle style_;
  Vector2 boxSize_{-1.f, -1.f};
  float rasterScale_ = 0.f;
  bool built_ = false;

  std::vector<PlacedGlyph> glyphs_;
  int fillFont_ = -1;
  int effectFont_ = -1;
  Vector2 textSize_;
  int lineCount_ = 0;
  int buildCount_ = 0;
};

// The code points of a UTF-8 string; broken sequences become U+FFFD.
std::vector<uint32_t> DecodeUtf8(const std::string& text);

}  // namespace lp
