#pragma once
// A floating score text: shown where points were earned (a defeated enemy, a taken
// item), it keeps its place in the view while the camera scrolls, floats up and fades,
// and its animation ends by returning it to the level's pool (Destroyit). The pause
// sweeps hold its animation; the freeze of a form change does not.
#include <vector>

#include "platform/core/Component.h"

namespace lp {
class Animator;
class Text;
}  // namespace lp

namespace leapling {

class ScoreEarnedText : public lp::Component {
  LP_COMPONENT(ScoreEarnedText)

 public:
  lp::Animator* anim = nullptr;  // its own, taken on creation

  void Reflect(lp::FieldVisitor& v) override;
  void Awake() override;

  // Shows `score` in plain decimal.
  void ShowScore(int score);
  // The end of its animation: back to the pool.
  void Destroyit();
  void Freeze();
  void Unfreeze();

 private:
  std::vector<lp::Text*> scoretexts;  // every label among its children
  lp::Text* scoretext = nullptr;      // the first: the points
};

}  // namespace leapling
