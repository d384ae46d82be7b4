#pragma once
// What the animation tests share: the stand-in components, a component that records the
// events it receives, and a world whose data root is the source tree.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/World.h"
#include "tests/anim/StandInComponents.h"

namespace animtest {

// Receives the events of the sample clips: Note(text), and Hide(), which switches its
// object off the way pooled objects leave play. `arrivals` lists "object:text" across
// every probe, in the order the events came.
class EventProbe : public lp::Component {
  LP_COMPONENT(EventProbe)
 public:
  struct Heard {
    std::string text;
    uint64_t frame;  // frames completed when it came
    bool operator==(const Heard&) const = default;
  };
  std::vector<Heard> heard;
  static inline std::vector<std::string> arrivals;
  std::vector<std::string> Texts() const;
  void Note(const std::string& text);
  void Hide();
};

// Registers the stand-ins, points the data folders at the source tree and gives a
// world with helpers to build animated objects and run frames.
class AnimationTest : public ::testing::Test {
 protected:
  AnimationTest();
  ~AnimationTest() override;

  // An object with a SpriteRenderer, an EventProbe, a child "Body", an inactive child
  // "Dust", and an Animator playing `controllerName`; taken into the world `active` or not.
  lp::Animator* MakeAnimated(const std::string& controllerName, const std::string& objectName = "Hero",
                             bool active = true);
  void Run(int frames, float dt = 1.f / 60.f);
  void RunSeconds(float seconds, float dt = 1.f / 60.f);

  lp::World world;
};

}  // namespace animtest
