/*
 * Scans SVG text for numbers, parsing one with strtod wherever StartsNumber sees it begin, and
 * stops at the first beyond the limit.
 */
#include "platform/data/SvgNumbers.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace lp {

namespace {
bool StartsNumber(const std::string& text, size_t i) {
  unsigned char c = static_cast<unsigned char>(text[i]);
  if (!std::isdigit(c) && c != '.') return false;
  if (i == 0) return true;
  unsigned char before = static_cast<unsigned char>(text[i - 1]);
  return !std::isalnum(before) && before != '#' && before != '_' && before != '.';
}
}  // namespace

bool SvgNumbers::AllWithin(const std::string& text, double limit) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (!StartsNumber(text, i)) continue;
    char* end = nullptr;
    double value = std::strtod(text.c_str() + i, &end);
    size_t length = static_cast<size_t>(end - (text.c_str() + i));
    if (length == 0) continue;
    // strtod returns infinity for 1e999, which fails this test too; the negated form also turns
    // down a NaN.
    if (!(std::abs(value) <= limit)) return false;
    i += length - 1;
  }
  return true;
}

}  // namespace lp
