#pragma once
// What a layer of a Tiled map shows as, once the groups it sits in are taken into
// account, as Tiled itself draws it: a group adds its offset to its children's, multiplies
// its opacity, tint colour and parallax factors into theirs, and hides all of them when
// it is hidden.
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Math.h"

namespace lp {

class TiledLayerFrame {
 public:
  // The frame of the map itself: no offset, opaque, untinted, parallax 1, shown.
  TiledLayerFrame() = default;

  // The frame of `layer` (a layer or a group) inside this one. Throws LoadError naming
  // `where` for a setting that cannot be read.
  TiledLayerFrame Inside(const nlohmann::json& layer, const std::string& where) const;

  Vector2 offsetPx() const { return offsetPx_; }  // pixels, x right, y down (Tiled's axes)
  // Whether the opacity (in the alpha) or the tint (in the colour channels) is not 1.
  bool coloured() const { return !(color_ == Color{1, 1, 1, 1}); }
  // The colour as a renderer's field takes it ([r, g, b, a]), or null when not coloured.
  nlohmann::json ColourField() const;
  Vector2 parallax() const { return parallax_; }
  bool visible() const { return visible_; }

  // "#AARRGGBB" or "#RRGGBB" as Tiled writes a tint; throws LoadError naming `where`.
  static Color ParseTint(const std::string& text, const std::string& where);

 private:
  Vector2 offsetPx_{0, 0};
  Color color_{1, 1, 1, 1};  // opacity in the alpha, tint in the colour channels; all 0-1
  Vector2 parallax_{1, 1};
  bool visible_ = true;
};

}  // namespace lp
