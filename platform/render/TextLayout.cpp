/*
 * Decodes a UTF-8 string, breaks it into lines and places its glyphs in a box. Update compares its
 * inputs with the stored ones and calls Build on a change; Build picks the fonts, has BreakLines
 * split the text using Measure, then walks a pen along the lines. Widths and pen steps are in
 * output pixels, while stored positions are divided by the raster scale to give virtual pixels.
 */
#include "platform/render/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/render/FontLibrary.h"

namespace lp {

namespace {

constexpr uint32_t kReplacement = 0xFFFD;

bool IsSpace(uint32_t c) { return c == ' ' || c == '\t'; }

// The share of the unused width that goes to the left of a line.
float HorizontalFactor(TextAlignment a) {
  switch (a) {
    case TextAlignment::UpperCenter: case TextAlignment::MiddleCenter: case TextAlignment::LowerCenter: return 0.5f;
    case TextAlignment::UpperRight: case TextAlignment::MiddleRight: case TextAlignment::LowerRight: return 1.f;
    default: return 0.f;
  }
}

// 0 puts the lines at the top of the box, 1 at its bottom.
float VerticalFactor(TextAlignment a) {
  switch (a) {
    case TextAlignment::MiddleLeft: case TextAlignment::MiddleCenter: case TextAlignment::MiddleRight: return 0.5f;
    case TextAlignment::LowerLeft: case TextAlignment::LowerCenter: case TextAlignment::LowerRight: return 1.f;
    default: return 0.f;
  }
}

}  // namespace

std::vector<uint32_t> DecodeUtf8(const std::string& text) {
  std::vector<uint32_t> out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    auto byte = static_cast<unsigned char>(text[i]);
    int extra = byte < 0x80 ? 0 : (byte >> 5) == 0x6 ? 1 : (byte >> 4) == 0xE ? 2 : (byte >> 3) == 0x1E ? 3 : -1;
    // The last continuation byte would lie past the end of the text, so the loop below must not
    // read it.
    bool truncated = extra > 0 && i + static_cast<size_t>(extra) >= text.size();
    if (extra < 0 || truncated) {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three extra
    // bytes. C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
    uint32_t c = extra == 0 ? byte : byte & (0x3Fu >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      if ((next & 0xC0) != 0x80) ok = false;
      c = (c << 6) | (next & 0x3Fu);
    }
    out.push_back(ok ? c : kReplacement);
    // After a broken sequence just one byte is skipped, so a valid character right behind the bad
    // lead byte is still decoded.
    i += ok ? static_cast<size_t>(extra) + 1 : 1;
  }
  return out;
}

bool TextLayout::Update(const std::string& text, const TextStyle& style, Vector2 boxSize, float rasterScale) {
  // built_ forces the first build, whatever the arguments are.
  if (built_ && text == text_ && style == style_ && boxSize == boxSize_ && rasterScale == rasterScale_) return false;
  text_ = text;
  style_ = style;
  boxSize_ = boxSize;
  rasterScale_ = rasterScale;
  built_ = true;
  Build();
  return true;
}

// Kerning depends on neighbouring pairs, so the width of a joined text is not the sum of its
// parts; BreakLines therefore measures the whole candidate line again.
int TextLayout::Measure(const std::vector<uint32_t>& codepoints) const {
  FontLibrary& fonts = FontLibrary::Instance();
  int width = 0;
  uint32_t previous = 0;
  for (uint32_t c : codepoints) {
    if (previous) width += fonts.Kerning(fillFont_, previous, c);
    width += fonts.Advance(fillFont_, c);
    previous = c;
  }
  return width;
}

std::vector<TextLayout::Line> TextLayout::BreakLines(const std::vector<uint32_t>& text, int maxWidth) const {
  std::vector<Line> lines(1);
  auto flushWord = [&](std::vector<uint32_t>& word, std::vector<uint32_t>& spaces) {
    Line& line = lines.back();
    std::vector<uint32_t> candidate = line.codepoints;
    candidate.insert(candidate.end(), spaces.begin(), spaces.end());
    candidate.insert(candidate.end(), word.begin(), word.end());
    int width = Measure(candidate);
    // On a wrap the spaces before the word are dropped. With maxWidth 100, a line of 60, a space
    // of 10 and a word of 40 make 110, so the word starts a new line. A word too wide for an empty
    // line stays there and overflows, as words are not split.
    if (style_.wrap && !line.codepoints.empty() && !word.empty() && width > maxWidth) {
      lines.push_back({word, Measure(word)});
    } else {
      line.codepoints = std::move(candidate);
      line.width = width;
    }
    word.clear();
    spaces.clear();
  };
  std::vector<uint32_t> word, spaces;
  for (uint32_t c : text) {
    if (c == '\n') {
      flushWord(word, spaces);
      // A newline at the end of the text leaves an empty last line, which counts towards the
      // height.
      lines.push_back({});
    } else if (IsSpace(c)) {
      // Spaces are held back until the next word, or the end of the line, shows whether they are
      // kept.
      if (!word.empty()) flushWord(word, spaces);
      spaces.push_back(c);
    } else {
      word.push_back(c);
    }
  }
  flushWord(word, spaces);
  return lines;
}

void TextLayout::Build() {
  ++buildCount_;
  // Cleared before the font check, so a failed build leaves an empty layout and not the previous
  // one.
  glyphs_.clear();
  textSize_ = {};
  lineCount_ = 0;
  FontLibrary& fonts = FontLibrary::Instance();
  int pixelSize = std::max(1, static_cast<int>(std::lround(style_.fontSize * rasterScale_)));
  fillFont_ = fonts.Find(style_.font, pixelSize);
  effectFont_ = FontLibrary::kNoFont;
  if (style_.effect == TextEffect::Outline) {
    int outline = std::max(1, static_cast<int>(std::lround(std::fabs(style_.effectDistance.x) * rasterScale_)));
    effectFont_ = fonts.Find(style_.font, pixelSize, outline);
  }
  // Also guards the divisions by the raster scale below.
  if (fillFont_ == FontLibrary::kNoFont || rasterScale_ <= 0.f) return;

  int maxWidth = static_cast<int>(boxSize_.x * rasterScale_);
  std::vector<Line> lines = BreakLines(DecodeUtf8(text_), maxWidth);
  float lineHeight = static_cast<float>(TTF_FontLineSkip(fonts.Font(fillFont_))) * style_.lineSpacing / rasterScale_;
  float total = lineHeight * static_cast<float>(lines.size());
  // With box height 100 and total 40, the top is at 100, 70 or 40 for upper, middle or lower
  // alignment. Text taller than the box overflows it evenly when in the middle.
  float top = boxSize_.y - (boxSize_.y - total) * VerticalFactor(style_.alignment);
  float widest = 0.f;
  for (size_t i = 0; i < lines.size(); ++i) {
    float width = static_cast<float>(lines[i].width) / rasterScale_;
    widest = std::max(widest, width);
    float lineTop = top - lineHeight * static_cast<float>(i);
    float penX = (boxSize_.x - width) * HorizontalFactor(style_.alignment);
    // Whole output pixels keep unscaled labels crisp.
    penX = std::round(penX * rasterScale_);
    // Zero means no previous glyph, so kerning does not reach across lines.
    uint32_t previous = 0;
    for (uint32_t c : lines[i].codepoints) {
      if (previous) penX += static_cast<float>(fonts.Kerning(fillFont_, previous, c));
      // Spaces get no glyph but still move the pen.
      if (!IsSpace(c)) glyphs_.push_back({c, penX / rasterScale_, std::round(lineTop * rasterScale_) / rasterScale_});
      penX += static_cast<float>(fonts.Advance(fillFont_, c));
      previous = c;
    }
  }
  textSize_ = {widest, total};
  lineCount_ = static_cast<int>(lines.size());
}

}  // namespace lp
