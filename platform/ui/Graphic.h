#pragma once
// The base of what an interface element shows (Image, Text): a colour and whether
// pointers that land on it stop there.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace lp {

class Painter;
struct UINode;

class Graphic : public Component {
 public:
  Color color;  // alpha in .a
  // Pointers landing on it are taken by it (or the button it belongs to) and do not
  // reach what lies behind.
  bool raycastTarget = true;

  void Reflect(FieldVisitor& v) override;
  // Draws itself over `node`'s rectangle, its colour multiplied by `tint` and the node's alpha.
  virtual void Draw(Painter& painter, const UINode& node, Color tint) = 0;
  // Whether it paints every pixel of `node`'s rectangle opaquely (hides what is behind).
  virtual bool PaintsOpaquely(const UINode& /*node*/, Color /*tint*/) const { return false; }

 protected:
  // color x tint, alpha also x the canvas groups'.
  Color Resolve(const UINode& node, Color tint) const;
};

}  // namespace lp
