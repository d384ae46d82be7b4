#pragma once
// The text of one SVG file and the viewBox of its root element, which sets the sprite's size
// in art units (64 units are one tile).
#include <optional>
#include <string>

namespace spritesheet {

struct ViewBox {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};

class SvgDocument {
 public:
  // Reads `path`; nothing, with `error` set, when it cannot be read or has no usable viewBox.
  static std::optional<SvgDocument> Load(const std::string& path, std::string* error);
  // As Load, for text already in memory.
  static std::optional<SvgDocument> FromText(std::string text, std::string* error);

  const std::string& Text() const;
  const ViewBox& Box() const;

 private:
  SvgDocument(std::string text, ViewBox box);

  std::string text_;
  ViewBox box_;
};

}  // namespace spritesheet
