#pragma once
// A Painter that remembers what it was asked to draw, for checking the interface
// without a display.
#include <string>
#include <vector>

#include "platform/render/Painter.h"
#include "platform/render/TextLayout.h"

namespace lp::testing {

struct DrawCall {
  enum class Kind { Sprite, Fill, Text } kind;
  int spriteId = -1;
  ScreenQuad quad;
  Color color;  // the quad's colour, or the text's fill
};

class RecordingPainter : public Painter {
 public:
  void DrawSprite(int spriteId, const ScreenQuad& quad, const SpritePart&) override {
    calls.push_back({DrawCall::Kind::Sprite, spriteId, quad, quad.color});
  }
  void FillQuad(const ScreenQuad& quad) override { calls.push_back({DrawCall::Kind::Fill, -1, quad, quad.color}); }
  void DrawText(const TextLayout&, const Affine2& m, const TextColors& colors) override {
    ScreenQuad q;
    q.center = m.Apply({0, 0});
    calls.push_back({DrawCall::Kind::Text, -1, q, colors.fill});
  }
  std::vector<DrawCall> calls;
};

}  // namespace lp::testing
