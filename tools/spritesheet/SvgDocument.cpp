/*
 * Builds a document only after the root element's viewBox has passed the checks, since the
 * constructor is private and FromText is what calls it here. Load reads the file's bytes and hands
 * them to FromText, which finds the attribute by plain string search, parses its numbers and keeps
 * the text with the resulting box. Failure comes back as an empty optional, with a reason in
 * `error` unless that pointer is null.
 */
#include "tools/spritesheet/SvgDocument.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace spritesheet {

namespace {

// Numbers in a viewBox are separated by spaces and/or commas.
std::vector<double> ParseNumbers(const std::string& value) {
  // Text that strtod cannot read discards the whole result, so "0 0 64 x" yields no numbers
  // instead of three and fails the caller's count check.
  std::vector<double> numbers;
  const char* p = value.c_str();
  while (*p) {
    while (*p == ' ' || *p == ',' || *p == '\t' || *p == '\n' || *p == '\r') ++p;
    if (!*p) break;
    char* end = nullptr;
    const double number = std::strtod(p, &end);
    if (end == p) return {};
    numbers.push_back(number);
    p = end;
  }
  return numbers;
}

// Offsets into the searched text, with `end` one past the last character; npos in `begin` means
// not found.
struct AttributeValue {
  size_t begin = std::string::npos;
  size_t end = std::string::npos;
};

// The value of `name` on the root <svg> element, without quotes.
AttributeValue FindRootAttribute(const std::string& text, const std::string& name) {
  const size_t rootBegin = text.find("<svg");
  if (rootBegin == std::string::npos) return {};
  const size_t rootEnd = text.find('>', rootBegin);
  size_t at = rootBegin;
  while ((at = text.find(name, at)) != std::string::npos && at < rootEnd) {
    // A match inside a longer name, or one without '=' after it, is passed over and the search
    // goes on up to the end of the root tag, so a nested element's attribute is not taken.
    const bool wholeName = text[at - 1] == ' ' || text[at - 1] == '\n' || text[at - 1] == '\t';
    size_t p = at + name.size();
    while (p < rootEnd && text[p] == ' ') ++p;
    if (wholeName && p < rootEnd && text[p] == '=') {
      ++p;
      while (p < rootEnd && text[p] == ' ') ++p;
      const char quote = text[p];
      const size_t close = text.find(quote, p + 1);
      // The closing quote must be the same character as the opening one and lie inside the tag; an
      // unclosed value gives npos, which fails this test too.
      if ((quote == '"' || quote == '\'') && close < rootEnd) return {p + 1, close};
      return {};
    }
    at += name.size();
  }
  return {};
}

}  // namespace

std::optional<SvgDocument> SvgDocument::Load(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = path + ": cannot be read";
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  auto document = FromText(text.str(), error);
  // FromText has already stored its reason, so only the path is put in front.
  if (!document && error) *error = path + ": " + *error;
  return document;
}

std::optional<SvgDocument> SvgDocument::FromText(std::string text, std::string* error) {
  const AttributeValue value = FindRootAttribute(text, "viewBox");
  if (value.begin == std::string::npos) {
    if (error) *error = "the root <svg> element has no viewBox";
    return std::nullopt;
  }
  const std::vector<double> numbers = ParseNumbers(text.substr(value.begin, value.end - value.begin));
  if (numbers.size() != 4 || numbers[2] <= 0 || numbers[3] <= 0) {
    if (error) *error = "the viewBox needs four numbers with a positive width and height";
    return std::nullopt;
  }
  return SvgDocument(std::move(text), {numbers[0], numbers[1], numbers[2], numbers[3]});
}

SvgDocument::SvgDocument(std::string text, ViewBox box) : text_(std::move(text)), box_(box) {}

const std::string& SvgDocument::Text() const { return text_; }

const ViewBox& SvgDocument::Box() const { return box_; }

}  // namespace spritesheet
