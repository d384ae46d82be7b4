/*
 * Builds the full-screen stand for a rewarded video out of ordinary UI objects and animates it
 * from the times it is given. The constructor creates the whole tree under one root, with the
 * close button hidden. Show is then called with the current times to refresh the countdown and the
 * runner, OfferClose swaps the countdown for the button, and Dismiss destroys the root with
 * everything below it. The screen keeps no clock, and a click only calls the given callback.
 */
#include "platform/services/RewardedVideoScreen.h"

#include <cmath>
#include <string>

#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace lp {

namespace {

constexpr Vector2 kFilmSize{960.f, 540.f};
constexpr float kRunnerSize = 112.f;
constexpr float kRunnerSpeed = 180.f;   // pixels per second across the film
constexpr float kRunnerStep = 0.12f;    // seconds per walking frame
constexpr float kRunnerGround = 118.f;  // height of the film's ground line
constexpr float kHopsPerSecond = 6.f;   // radians per second of the hop's sine
constexpr float kHopHeight = 24.f;      // pixels
const char* const kRunnerFrames[] = {"hero/walk1", "hero/walk2", "hero/walk3"};
const Color kBackdrop{0.11f, 0.086f, 0.19f, 1.f};
const Color kCream{1.f, 0.94f, 0.84f, 1.f};
const Color kInk{0.165f, 0.122f, 0.2f, 1.f};

void Place(RectTransform* rt, Vector2 anchor, Vector2 position, Vector2 size) {
  // With both anchors on one point, the size delta is the element's full size rather than a margin
  // added to a stretched one.
  rt->anchorMin = rt->anchorMax = anchor;
  rt->anchoredPosition = position;
  rt->sizeDelta = size;
}

Text* AddLabel(GameObject* object, const std::string& text, float size, TextAlignment alignment) {
  auto* label = object->AddComponent<Text>();
  label->text = text;
  label->fontSize = size;
  label->alignment = alignment;
  label->color = kCream;
  label->effect = TextEffect::Outline;
  label->effectColor = kInk;
  label->effectDistance = {3.f, -3.f};
  return label;
}

}  // namespace

RewardedVideoScreen::RewardedVideoScreen(World& world, std::function<void()> onClose) : world_(world) {
  root_ = world_.CreateObject("RewardedVideo");
  // The screen has to outlive a scene change while it is open, so its removal is left to Dismiss.
  world_.DontDestroyOnLoad(root_);
  root_->AddComponent<Canvas>()->sortingOrder = kSortingOrder;

  GameObject* backdrop = AddElement("Backdrop", root_);
  auto* full = backdrop->GetComponent<RectTransform>();
  full->anchorMin = {0, 0};
  full->anchorMax = {1, 1};
  full->sizeDelta = {0, 0};
  backdrop->AddComponent<Image>()->color = kBackdrop;

  GameObject* film = AddElement("Film", root_);
  Place(film->GetComponent<RectTransform>(), {0.5f, 0.5f}, {0, -10}, kFilmSize);
  film->AddComponent<Image>()->sprite.name = "ads/video_film";

  GameObject* runner = AddElement("Runner", film);
  runner_ = runner->GetComponent<RectTransform>();
  // Anchored to the film's lower left corner; half the runner's size is added so that its feet,
  // not its centre, rest on the ground line: 118 + 56 = 174.
  Place(runner_, {0, 0}, {0, kRunnerGround + kRunnerSize / 2}, {kRunnerSize, kRunnerSize});
  runnerImage_ = runner->AddComponent<Image>();
  runnerImage_->preserveAspect = true;
  runnerImage_->raycastTarget = false;

  GameObject* caption = AddElement("Caption", root_);
  Place(caption->GetComponent<RectTransform>(), {0.5f, 1.f}, {0, -36}, {1000, 56});
  caption_ = AddLabel(caption, "Rewarded video", 34, TextAlignment::MiddleCenter);

  GameObject* countdown = AddElement("Countdown", root_);
  Place(countdown->GetComponent<RectTransform>(), {1.f, 1.f}, {-70, -40}, {100, 64});
  countdown_ = AddLabel(countdown, "", 46, TextAlignment::MiddleCenter);

  closeButton_ = AddElement("CloseButton", root_);
  Place(closeButton_->GetComponent<RectTransform>(), {1.f, 1.f}, {-70, -60}, {96, 96});
  closeButton_->AddComponent<Image>()->sprite.name = "ui/btn_close";
  auto* button = closeButton_->AddComponent<Button>();
  button->defaultFocus = true;
  button->AddListener(ButtonEvent::Click, std::move(onClose));
  // Hidden until OfferClose, so the video cannot be closed through this button before then.
  closeButton_->SetActive(false);
}

GameObject* RewardedVideoScreen::AddElement(const char* name, GameObject* parent) {
  GameObject* object = world_.CreateObject(name, parent);
  object->AddComponent<RectTransform>();
  return object;
}

void RewardedVideoScreen::Show(float secondsLeft, float secondsShown) {
  // Rounding up shows 5 for 4.2 seconds and reaches 0 only when the time is over; a negative rest
  // counts as 0.
  countdown_->text = std::to_string(static_cast<int>(std::ceil(std::fmax(secondsLeft, 0.f))));
  // The hero runs across the film and comes in again from the left, hopping as he goes.
  float travel = kFilmSize.x + kRunnerSize;
  // The path is 960 + 112 = 1072 long and starts half a runner left of the film, so he is fully
  // outside at both ends and the jump back is not seen on the film. After 2 seconds x is 360 - 56
  // = 304.
  float x = std::fmod(secondsShown * kRunnerSpeed, travel) - kRunnerSize / 2;
  // The absolute value turns each half wave into a hop, so he never sinks below the ground line.
  float hop = std::fabs(std::sin(secondsShown * kHopsPerSecond)) * kHopHeight;
  runner_->anchoredPosition = {x, kRunnerGround + kRunnerSize / 2 + hop};
  // At 0.3 seconds the quotient 2.5 gives frame 2; at 0.4 it is 3.33, which wraps to 0. The shown
  // time must not be negative, or the index could be.
  int frame = static_cast<int>(secondsShown / kRunnerStep) % 3;
  runnerImage_->sprite.name = kRunnerFrames[frame];
}

void RewardedVideoScreen::OfferClose() {
  countdown_->gameObject()->SetActive(false);
  caption_->text = "Reward earned! Close the video to go on.";
  closeButton_->SetActive(true);
}

// The stored element pointers all belong to this tree, so neither Show nor OfferClose may be
// called afterwards.
void RewardedVideoScreen::Dismiss() { world_.Destroy(root_); }

}  // namespace lp
