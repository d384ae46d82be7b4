#include "platform/ui/UIFocus.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/Painter.h"
#include "platform/ui/Button.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/UISystem.h"

namespace lp {

namespace {

// A button off its straight line counts this much more than one further along it, so
// that Down from a row goes to the button below rather than to one diagonally near.
constexpr float kSidewaysWeight = 2.f;
// Buttons whose centres differ by less than this many pixels count as one row or column.
constexpr float kSameLine = 8.f;
// Dialogs open over dialogs a few deep at most.
constexpr size_t kCoveredKept = 8;
// The ring: gap to the button's rectangle, then a gold band inside a dark rim (pixels).
constexpr float kRingGap = 5.f;
constexpr float kRimWidth = 8.f;
constexpr float kBandWidth = 5.f;
const Color kRimColor{0.165f, 0.122f, 0.2f, 0.9f};
const Color kBandColor{1.f, 0.788f, 0.235f, 1.f};

struct Direction {
  Key key;
  Vector2 screen;  // y down
};
const Direction kDirections[] = {
    {Key::Left, {-1.f, 0.f}}, {Key::Right, {1.f, 0.f}}, {Key::Up, {0.f, -1.f}}, {Key::Down, {0.f, 1.f}}};
const Key kPressKeys[] = {Key::Enter, Key::Space};

// Four bands along the edges of [min, max] grown by `outset`, each `width` thick.
void DrawFrame(Painter& painter, const UINode& node, float outset, float width, Color color) {
  Vector2 lo = node.rect.min - Vector2{outset, outset};
  Vector2 hi = node.rect.max + Vector2{outset, outset};
  const Affine2& m = node.localToScreen;
  painter.FillQuad(ScreenQuad::FromAffine(m, {lo.x, hi.y - width}, {hi.x, hi.y}, color));
  painter.FillQuad(ScreenQuad::FromAffine(m, {lo.x, lo.y}, {hi.x, lo.y + width}, color));
  painter.FillQuad(ScreenQuad::FromAffine(m, {lo.x, lo.y + width}, {lo.x + width, hi.y - width}, color));
  painter.FillQuad(ScreenQuad::FromAffine(m, {hi.x - width, lo.y + width}, {hi.x, hi.y - width}, color));
}

}  // namespace

bool UIFocus::KeysPressed(const InputState& input) {
  for (const Direction& d : kDirections)
    if (input.GetKeyDown(d.key)) return true;
  for (Key k : kPressKeys)
    if (input.GetKeyDown(k)) return true;
  return false;
}

std::vector<UIFocus::Candidate> UIFocus::Candidates(const std::vector<UINode>& nodes, Vector2 screenSize) {
  std::vector<Candidate> out;
  for (const UINode& node : nodes) {
    Button* b = node.object->GetComponent<Button>();
    if (!b || !b->enabled() || !b->navigable || !b->IsInteractable() || !node.interactable) continue;
    Vector2 centre = node.localToScreen.Apply((node.rect.min + node.rect.max) * 0.5f);
    if (centre.x < 0 || centre.y < 0 || centre.x > screenSize.x || centre.y > screenSize.y) continue;
    // Covered at its centre (by a dialog in front, say): a pointer could not press it there.
    if (UISystem::HitTest(nodes, centre) != b) continue;
    out.push_back({b, &node, centre});
  }
  return out;
}

const UIFocus::Candidate* UIFocus::Find(const std::vector<Candidate>& candidates, const Button* button) {
  for (const Candidate& c : candidates)
    if (c.button == button) return &c;
  return nullptr;
}

const UIFocus::Candidate* UIFocus::Starting(const std::vector<Candidate>& candidates) {
  if (candidates.empty()) return nullptr;
  // The front-most canvas that has a candidate: candidates come in drawing order.
  const Canvas* front = candidates.back().node->canvas;
  const Candidate* best = nullptr;
  for (const Candidate& c : candidates) {
    if (c.node->canvas != front) continue;
    if (c.button->defaultFocus) return &c;
    bool higher = best && c.centre.y < best->centre.y - kSameLine;
    bool sameRowLeft = best && std::fabs(c.centre.y - best->centre.y) <= kSameLine && c.centre.x < best->centre.x;
    if (!best || higher || sameRowLeft) best = &c;
  }
  return best;
}

const UIFocus::Candidate* UIFocus::Nearest(const std::vector<Candidate>& candidates, const Candidate& from,
                                           Vector2 direction) {
  const Candidate* best = nullptr;
  float bestScore = 0;
  for (const Candidate& c : candidates) {
    if (c.button == from.button) continue;
    Vector2 v = c.centre - from.centre;
    float along = v.x * direction.x + v.y * direction.y;
    float sideways = std::fabs(v.x * direction.y - v.y * direction.x);
    // Only what lies ahead, within 45 degrees of the direction (with a line's slack).
    if (along < kSameLine || sideways > along + kSameLine) continue;
    float score = along + kSidewaysWeight * sideways;
    if (!best || score < bestScore) {
      best = &c;
      bestScore = score;
    }
  }
  return best;
}

void UIFocus::HandleKeys(InputState& input, const std::vector<UINode>& nodes, Vector2 screenSize) {
  if (!KeysPressed(input)) return;
  std::vector<Candidate> candidates = Candidates(nodes, screenSize);
  if (candidates.empty()) return;
  const Candidate* current = Resolve(candidates);
  if (focused_ && !Find(candidates, focused_) && current->button != focused_) {
    std::erase(covered_, focused_);
    covered_.push_back(focused_);
    if (covered_.size() > kCoveredKept) covered_.erase(covered_.begin());
  }
  std::erase(covered_, current->button);
  for (const Direction& d : kDirections) {
    if (!input.GetKeyDown(d.key)) continue;
    input.ConsumeKeyDown(d.key);
    if (const Candidate* next = Nearest(candidates, *current, d.screen)) current = next;
  }
  focused_ = current->button;
  bool press = false;
  for (Key k : kPressKeys) {
    if (!input.GetKeyDown(k)) continue;
    input.ConsumeKeyDown(k);
    press = true;
  }
  if (press) {
    focused_->PointerDown(kFocusPointer);
    focused_->PointerUp(kFocusPointer, true);
  }
}

const UIFocus::Candidate* UIFocus::Resolve(const std::vector<Candidate>& candidates) const {
  if (const Candidate* c = Find(candidates, focused_)) return c;
  for (auto it = covered_.rbegin(); it != covered_.rend(); ++it)
    if (const Candidate* c = Find(candidates, *it)) return c;
  return Starting(candidates);
}

Button* UIFocus::Shown(const std::vector<UINode>& nodes, Vector2 screenSize) const {
  std::vector<Candidate> candidates = Candidates(nodes, screenSize);
  const Candidate* shown = Resolve(candidates);
  return shown ? shown->button : nullptr;
}

void UIFocus::DrawRing(Painter& painter, const UINode& node) {
  DrawFrame(painter, node, kRingGap + kRimWidth, kRimWidth, kRimColor);
  DrawFrame(painter, node, kRingGap + kRimWidth - (kRimWidth - kBandWidth) / 2, kBandWidth, kBandColor);
}

void UIFocus::Forget(const Button* button) {
  if (focused_ == button) focused_ = nullptr;
  std::erase(covered_, button);
}

}  // namespace lp
