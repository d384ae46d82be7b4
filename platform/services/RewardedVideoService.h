#pragma once
// The local advertising service: it behaves like a rewarded-video network without one.
// A load takes kLoadSeconds of game time and then succeeds, unless failures were
// injected; a shown video covers the screen for kVideoSeconds with a countdown, pays
// its reward at the end and offers a close button (or the back key), whose press closes
// it. While it shows, game code sees no keys and the pointers reach only the video.
// Every event is delivered in the frame loop (AfterUpdate), on the game thread.
//
// Failures for tests: LEAPLING_AD_FAILURES in the environment, a count N (the first N
// loads of the run fail) or "all"; or InjectFailures from code.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/WorldSystem.h"
#include "platform/services/RewardedAd.h"

namespace lp {

class RewardedVideoScreen;
class World;

class RewardedVideoService : public WorldSystem {
 public:
  static constexpr float kLoadSeconds = 1.f;
  static constexpr float kVideoSeconds = 5.f;
  static constexpr int kRewardAmount = 1;
  static constexpr int kAlwaysFail = -1;
  static constexpr const char* kFailuresVariable = "LEAPLING_AD_FAILURES";

  explicit RewardedVideoService(World& world);
  ~RewardedVideoService() override;

  // Starts the service; `done` is called in the next frame loop.
  void Initialize(std::function<void()> done);
  // Loudness of the videos' sound, 0..1 (the local videos are silent; it is kept).
  void SetAdVolume(float volume);
  float adVolume() const { return volume_; }
  std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId);
  // The next `count` loads fail; kAlwaysFail: every load from now on; 0: none.
  void InjectFailures(int count) { failuresLeft_ = count; }
  int loadsStarted() const { return loadsStarted_; }
  bool IsShowing() const { return showing_ != nullptr; }

  void AfterUpdate(float dt) override;

  // For RewardedAd.
  void StartLoading(const std::shared_ptr<RewardedAd>& ad);
  void StartShowing(const std::shared_ptr<RewardedAd>& ad);

 private:
  static int FailuresFromEnvironment();
  bool NextLoadFails();
  void AdvanceLoads(float dt);
  void AdvanceShow(float dt);
  void Close();

  World& world_;
  std::vector<std::weak_ptr<RewardedAd>> loading_;
  std::shared_ptr<RewardedAd> showing_;
  std::unique_ptr<RewardedVideoScreen> screen_;
  float showLeft_ = 0;
  bool rewarded_ = false;
  std::function<void()> initDone_;
  int failuresLeft_ = 0;
  int loadsStarted_ = 0;
  float volume_ = 1.f;
};

}  // namespace lp
