/*
 * Builds the world and the animated objects the tests use, and records the events those objects
 * receive. The constructor registers the component classes and empties the shared animation
 * library before a test makes anything; MakeAnimated then hands a finished object to the world,
 * and Run steps it.
 */
#include "AnimationFixture.h"

#include <cmath>

#include "platform/anim/AnimationComponents.h"
#include "platform/anim/AnimationLibrary.h"
#include "platform/core/AssetPaths.h"
#include "platform/core/ComponentRegistry.h"

namespace animtest {

std::vector<std::string> EventProbe::Texts() const {
  std::vector<std::string> out;
  for (const Heard& h : heard) out.push_back(h.text);
  return out;
}

void EventProbe::Note(const std::string& text) {
  heard.push_back({text, world()->clock().frameCount});
  arrivals.push_back(gameObject()->name + ":" + text);
}

void EventProbe::Hide() {
  Note("hide");
  gameObject()->SetActive(false);
}

AnimationTest::AnimationTest() {
  lp::RegisterAnimationComponents();
  auto& registry = lp::ComponentRegistry::Instance();
  registry.Register<SpriteRenderer>();
  registry.Register<CanvasGroup>();
  registry.Register<RectTransform>();
  // Clips name their event methods as strings, so a method has to be registered here before a clip
  // that calls it can be read.
  registry.Register<EventProbe>().Method("Note", &EventProbe::Note).Method("Hide", &EventProbe::Hide);
  EventProbe::arrivals.clear();
  lp::AssetPaths::SetRoots({LEAPLING_SOURCE_DIR});
  lp::AnimationLibrary::Instance().Clear();
  world.MakeCurrent();
}

AnimationTest::~AnimationTest() { lp::AnimationLibrary::Instance().Clear(); }

lp::Animator* AnimationTest::MakeAnimated(const std::string& controllerName, const std::string& objectName,
                                          bool active) {
  auto root = std::make_unique<lp::GameObject>(objectName);
  root->SetActive(active);
  root->AddComponent<SpriteRenderer>();
  root->AddComponent<EventProbe>();
  auto* animator = root->AddComponent<lp::Animator>();
  animator->SetController(controllerName);
  root->AddChild(std::make_unique<lp::GameObject>("Body"));
  root->AddChild(std::make_unique<lp::GameObject>("Dust"))->SetActive(false);
  // Handed over last, when the children that tracks look for are in place. The returned pointer
  // belongs to an object the world now owns.
  world.Adopt(std::move(root));
  return animator;
}

void AnimationTest::Run(int frames, float dt) {
  for (int i = 0; i < frames; ++i) world.Step(dt);
}

// Rounding keeps a quotient just under a whole number from losing a frame: 0.3 s at 1/60 s is 18
// frames.
void AnimationTest::RunSeconds(float seconds, float dt) { Run(static_cast<int>(std::lround(seconds / dt)), dt); }

}  // namespace animtest
