#pragma once
// A trigger area that knocks off every enemy tagged "MonsterBallKnock" it touches, by
// calling GotHit on the Monster found on the touching object or below it. Kill boxes
// stand above the blocks an enemy may stand on; the block's bump and shatter animations
// switch its box on for a moment. It is on a layer that does not meet enemies out of
// play (layer 16), so an enemy that is already dying is not knocked off again.
#include "platform/core/Component.h"

namespace leapling {

class KillMonsterBox : public lp::Component {
  LP_COMPONENT(KillMonsterBox)

 public:
  void OnTriggerEnter2D(lp::Collider2D* other) override;
};

}  // namespace leapling
