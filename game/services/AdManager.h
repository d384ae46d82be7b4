#pragma once
// The game's client of the rewarded-video service: it keeps one video loaded (a load at
// start, a new one after each video watched, retries with growing delays after failed
// loads), shows it when a video button asks, and pays 5 gems with the gems-unlocked
// panel of the current scene when a video has been watched.
//
// One live instance for the whole run of a world, on a persistent scene object named
// "AdManager": the first one created claims it (LiveInstance), a later copy destroys its
// own object and does nothing more. The service's events arrive in the frame loop (game thread).
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/services/RewardedAd.h"

namespace leapling {

class GameManager;
class OtherDialogsManager;

class AdManager : public lp::Component {
  LP_COMPONENT(AdManager)

 public:
  // Loudness the service gives the videos, 0..1.
  static constexpr float kAdVolume = 0.4f;

  // The live instance of `world`; null before one exists and after it is destroyed.
  static AdManager* InstanceIn(const lp::World& world);

  GameManager* gameManager = nullptr;                  // found on creation
  OtherDialogsManager* otherDialogsManager = nullptr;  // the current scene's dialogs, if any
  std::shared_ptr<lp::RewardedAd> rewardedAd;          // the video loading or loaded; new for every load
  int RewardRetryNo = 0;          // failed loads in a row
  bool RewardReloading = false;   // a retry is scheduled
  float RewardTimeLeft = 0;       // seconds until the scheduled retry
  float noRewardTimeLeft = 0;     // seconds during which a show request is ignored
  lp::AdRequest request;
  std::string rewardedAdUnitId;   // setting

  void Reflect(lp::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // The video buttons: shows the loaded video; a request within 0.3 s of the last one is
  // ignored, one while no video is loaded does nothing.
  void ShowRewardedVideo();
  // The video button beside the reborn offer; the same video and reward.
  void ShowRewardedVideoReborn();

  // The service's events.
  void HandleUserEarnedReward();
  void HandleRewardedAdFailedToLoad();
  void HandleRewardedAdClosed();

 private:
  void LoadRewardedVideo();
  void DetachHandlers();
  bool IsLiveInstance() const { return InstanceIn(*world()) == this; }
};

}  // namespace leapling
