#pragma once
// What a rewarded video of the local service shows: a full-screen interface in front of
// everything, with a little film of the hero running through the hills, the seconds left
// and, once the video has played, a close button. It lives through scene loads.
#include <functional>

namespace lp {

class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class World;

class RewardedVideoScreen {
 public:
  // Builds the screen in `world`; `onClose` runs when its close button is pressed.
  RewardedVideoScreen(World& world, std::function<void()> onClose);
  // Leaves the objects alone: Dismiss removes them while the world still runs.
  ~RewardedVideoScreen() = default;
  RewardedVideoScreen(const RewardedVideoScreen&) = delete;
  RewardedVideoScreen& operator=(const RewardedVideoScreen&) = delete;

  // The film `secondsShown` into the video, `secondsLeft` before its end.
  void Show(float secondsLeft, float secondsShown);
  // The video has played: the countdown gives way to the close button.
  void OfferClose();
  // Removes the screen (at the end of the frame).
  void Dismiss();

  static constexpr int kSortingOrder = 10000;

 private:
  GameObject* AddElement(const char* name, GameObject* parent);

  World& world_;
  GameObject* root_ = nullptr;
  RectTransform* runner_ = nullptr;
  Image* runnerImage_ = nullptr;
  Text* countdown_ = nullptr;
  Text* caption_ = nullptr;
  GameObject* closeButton_ = nullptr;
};

}  // namespace lp
