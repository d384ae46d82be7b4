/*
 * Works out how a layer is shown by combining its own settings with those of the groups around it.
 * Inside copies the enclosing frame and folds one layer's JSON into the copy, so a nested layer's
 * frame comes from calling it once per level, outermost first. The enclosing frame is unchanged
 * and can serve all its children.
 */
#include "platform/data/TiledLayerFrame.h"

#include "platform/core/World.h"
#include "platform/data/TiledValues.h"

namespace lp {

namespace {
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

Color TiledLayerFrame::ParseTint(const std::string& text, const std::string& where) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
    throw LoadError(where + ": \"tintcolor\" must be a colour \"#AARRGGBB\" or \"#RRGGBB\"");
  float channels[4] = {1, 1, 1, 1};  // a, r, g, b as Tiled orders them
  // Six digits start at red and leave alpha at 1; "#80FF0000" starts at alpha and gives 128 / 255.
  size_t first = text.size() == 9 ? 0 : 1;
  for (size_t i = 1, c = first; i + 1 < text.size(); i += 2, ++c) {
    int hi = HexValue(text[i]), lo = HexValue(text[i + 1]);
    if (hi < 0 || lo < 0) throw LoadError(where + ": \"tintcolor\" must be a colour \"#AARRGGBB\" or \"#RRGGBB\"");
    channels[c] = static_cast<float>(hi * 16 + lo) / 255.f;
  }
  return {channels[1], channels[2], channels[3], channels[0]};
}

nlohmann::json TiledLayerFrame::ColourField() const {
  if (!coloured()) return nullptr;
  return {color_.r, color_.g, color_.b, color_.a};
}

TiledLayerFrame TiledLayerFrame::Inside(const nlohmann::json& layer, const std::string& where) const {
  using V = TiledValues;
  TiledLayerFrame frame = *this;
  frame.offsetPx_.x += static_cast<float>(V::Number(layer, "offsetx", 0, where));
  frame.offsetPx_.y += static_cast<float>(V::Number(layer, "offsety", 0, where));
  double opacity = V::Number(layer, "opacity", 1, where);
  // Written as a negation so that a NaN is refused too.
  if (!(opacity >= 0 && opacity <= 1)) throw LoadError(where + ": \"opacity\" must be from 0 to 1");
  Color tint = ParseTint(V::String(layer, "tintcolor", "#ffffffff", where), where);
  // Opacity 0.5 in a group of opacity 0.5 gives alpha 0.25.
  frame.color_ = {color_.r * tint.r, color_.g * tint.g, color_.b * tint.b,
                  color_.a * tint.a * static_cast<float>(opacity)};
  frame.parallax_.x *= static_cast<float>(V::Number(layer, "parallaxx", 1, where, 1e3));
  frame.parallax_.y *= static_cast<float>(V::Number(layer, "parallaxy", 1, where, 1e3));
  // Inside a hidden group the layer's own "visible" is not even read.
  frame.visible_ = visible_ && V::Bool(layer, "visible", true, where);
  return frame;
}

}  // namespace lp
