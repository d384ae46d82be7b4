#pragma once
// One rewarded video of the local advertising service (RewardedVideoService): made for
// an ad unit, loaded, shown once. Its three events arrive in the frame loop, on the game
// thread: a failed load, the reward once the video has played to its end, and the close
// of a shown video.
#include <functional>
#include <memory>
#include <string>

namespace lp {

class RewardedVideoService;

// What a load asks for; the local service takes no targeting options.
struct AdRequest {};

class RewardedAd : public std::enable_shared_from_this<RewardedAd> {
 public:
  enum class Phase { New, Loading, Loaded, Failed, Showing, Shown };

  RewardedAd(RewardedVideoService& service, std::string adUnitId);

  std::function<void(const std::string& error)> OnAdFailedToLoad;
  std::function<void(int amount)> OnUserEarnedReward;
  std::function<void()> OnAdClosed;

  // Starts loading; the result comes some frames later. Only a new video loads.
  void LoadAd(const AdRequest& request);
  bool IsLoaded() const { return phase_ == Phase::Loaded; }
  // Shows a loaded video over the whole screen; nothing otherwise.
  void Show();

  Phase phase() const { return phase_; }
  const std::string& adUnitId() const { return adUnitId_; }

 private:
  friend class RewardedVideoService;
  RewardedVideoService& service_;
  std::string adUnitId_;
  Phase phase_ = Phase::New;
  float loadLeft_ = 0;  // seconds
};

}  // namespace lp
