/*
 * Copies text into a new string, keeping printable ASCII and accepted multi-byte sequences as they
 * are and spelling out the remaining bytes as escapes.
 */
#include "platform/core/Printable.h"

#include <cstdint>

namespace lp {

namespace {

// Bytes without a short escape are split into two hex digits, so 0x1B becomes \x1b.
void AppendEscaped(std::string& out, unsigned char byte) {
  static const char kHex[] = "0123456789abcdef";
  switch (byte) {
    case '\t': out += "\\t"; return;
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    default: break;
  }
  out += "\\x";
  out += kHex[byte >> 4];
  out += kHex[byte & 15];
}

// The length of the well-formed UTF-8 sequence at `text[at]` that is not a C1 control
// (U+0080 to U+009F), or 0.
size_t PrintableSequenceLength(std::string_view text, size_t at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead <= 0xDF ? 2 : 0;
  if (length == 0 || at + length > text.size()) return 0;
  uint32_t code = lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
    code = code << 6 | (byte(at + i) & 0x3F);
  }
  // Indexed by sequence length: the least code point that needs that many bytes. E0 80 AF decodes
  // to 0x2F, below 0x800, so this overlong form is refused.
  const uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool wellFormed = code >= smallest[length] && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
  return wellFormed && !(code >= 0x80 && code <= 0x9F) ? length : 0;
}

}  // namespace

std::string Printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
      ++i;
    } else if (size_t length = c >= 0x80 ? PrintableSequenceLength(text, i) : 0) {
      out.append(text.substr(i, length));
      i += length;
    } else {
      // A refused sequence gives up only its first byte here and the scan resumes at the next. C2
      // 9B, which decodes to U+009B, thus comes out as \xc2\x9b.
      AppendEscaped(out, c);
      ++i;
    }
  }
  return out;
}

}  // namespace lp
