#pragma once
// The game's real scenes (the menus, the dialogs, the levels) loaded by name from the
// build order in a process set up as the program sets it up (GameProcess), with links and
// quitting caught instead of done; played headless in 1/60 s frames.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/GameProcess.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"

namespace lp {
class RewardedVideoService;
}

namespace leapling::testing {

struct MenuSettings {
  // Written to the progress store before the scene loads; empty: a new player.
  std::map<std::string, int> stored;
  // Failed video loads before the first succeeds (RewardedVideoService::kAlwaysFail: all).
  int adFailures = 0;

  MenuSettings& Store(const std::string& key, int value) {
    stored[key] = value;
    return *this;
  }
  MenuSettings& FailingAds(int count) {
    adFailures = count;
    return *this;
  }
};

class MenuWorld : public GameProcess {
 public:
  static constexpr float kFrame = 1.f / 60.f;

  explicit MenuWorld(const std::string& scene, const MenuSettings& settings = MenuSettings());
  ~MenuWorld();

  // One frame; the keys go down before it (and up before the next), the named buttons
  // are clicked in it.
  void Frame(std::vector<lp::Key> pressed = {}, std::vector<std::string> clicked = {});
  void Frames(int count);
  // Keeps `key` down over the coming frames until Release.
  void Hold(lp::Key key);
  void Release(lp::Key key);
  // Frames until `done` holds after one (at most `limit`): the frames run, or -1.
  int FramesUntil(const std::function<bool()>& done, int limit = 1200);
  // Clicks the button and runs frames for its animations to finish.
  void Click(const std::string& button, int thenFrames = 45);

  lp::World& world() const { return *world_; }
  const std::string& scene() const { return world_->activeSceneName(); }
  // An object by name or path from the top of the scene, active or not.
  lp::GameObject& Object(const std::string& path) const;
  bool IsActive(const std::string& path) const;
  template <class T>
  T& Only() const {
    T* found = world_->FindObjectOfType<T>(true);
    if (!found) Fail(std::string("no ") + T::kTypeName + " in scene " + scene());
    return *found;
  }
  int SoundsPlayed(const std::string& effect) const;
  int Stored(const std::string& key, int fallback) const;
  lp::RewardedVideoService& ads() const;
  const std::vector<std::string>& linksOpened() const { return links_; }
  bool quitRequested() const;

 private:
  [[noreturn]] static void Fail(const std::string& message);

  std::vector<lp::Key> pressed_, held_;
  std::vector<std::string> links_;
  std::unique_ptr<lp::World> world_;
};

}  // namespace leapling::testing
