/*
 * Runs simulated rewarded videos: StartLoading queues an ad, StartShowing puts up the screen, and
 * AfterUpdate then moves both on by the frame's time. A load counts down in the ad itself until it
 * is Loaded or Failed. A show keeps its ad in showing_ and counts showLeft_ down from
 * kVideoSeconds; at zero the reward goes out once, and rewarded_ opens the way to Close, which the
 * screen's button and the back key share. Game input stays blocked from StartShowing to Close.
 */
#include "platform/services/RewardedVideoService.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/core/Math.h"
#include "platform/input/Input.h"
#include "platform/services/RewardedVideoScreen.h"

namespace lp {

namespace {
// A handler may replace the handlers of its own video (a client that loads the next one
// lets go of the old): it runs from a copy.
template <class Handler, class... Args>
void Deliver(const Handler& handler, Args... args) {
  Handler copy = handler;
  if (copy) copy(args...);
}
}  // namespace

RewardedVideoService::RewardedVideoService(World& world)
    : world_(world), failuresLeft_(FailuresFromEnvironment()) {}

RewardedVideoService::~RewardedVideoService() {
  // The block is set outside this object and would outlast a service that ends in mid-video.
  if (showing_) Input::State().SetGameInputBlocked(false);
}

int RewardedVideoService::FailuresFromEnvironment() {
  const char* value = std::getenv(kFailuresVariable);
  if (!value || !*value) return 0;
  if (std::string(value) == "all") return kAlwaysFail;
  char* end = nullptr;
  long n = std::strtol(value, &end, 10);
  // Only a whole positive number counts: "3" gives 3, while "3x", "-1" and "0" give 0, so a
  // negative text cannot pass for kAlwaysFail. 5000000 is cut to 1000000, which fits an int.
  return *end == '\0' && n > 0 ? static_cast<int>(std::min(n, 1000000L)) : 0;
}

void RewardedVideoService::Initialize(std::function<void()> done) { initDone_ = std::move(done); }

void RewardedVideoService::SetAdVolume(float volume) { volume_ = Clamp01(volume); }

std::shared_ptr<RewardedAd> RewardedVideoService::CreateRewardedAd(const std::string& adUnitId) {
  return std::make_shared<RewardedAd>(*this, adUnitId);
}

void RewardedVideoService::StartLoading(const std::shared_ptr<RewardedAd>& ad) {
  ++loadsStarted_;
  loading_.push_back(ad);
}

bool RewardedVideoService::NextLoadFails() {
  // kAlwaysFail is -1, so it has to be tested before the check that takes 0 and below as no
  // failures.
  if (failuresLeft_ == kAlwaysFail) return true;
  if (failuresLeft_ <= 0) return false;
  --failuresLeft_;
  return true;
}

void RewardedVideoService::StartShowing(const std::shared_ptr<RewardedAd>& ad) {
  if (showing_) {
    // One video at a time: a second one stays loaded for later.
    ad->phase_ = RewardedAd::Phase::Loaded;
    return;
  }
  showing_ = ad;
  showLeft_ = kVideoSeconds;
  rewarded_ = false;
  Input::State().SetGameInputBlocked(true);
  screen_ = std::make_unique<RewardedVideoScreen>(world_, [this] { Close(); });
  screen_->Show(showLeft_, 0);
}

void RewardedVideoService::AfterUpdate(float dt) {
  if (initDone_) {
    // Emptied before the call, so that it runs once and may itself call Initialize again.
    auto done = std::move(initDone_);
    initDone_ = nullptr;
    done();
  }
  AdvanceLoads(dt);
  AdvanceShow(dt);
}

void RewardedVideoService::AdvanceLoads(float dt) {
  // A copy: a handler may start a new load.
  std::vector<std::weak_ptr<RewardedAd>> loads = loading_;
  for (const std::weak_ptr<RewardedAd>& weak : loads) {
    std::shared_ptr<RewardedAd> ad = weak.lock();
    if (!ad || ad->phase_ != RewardedAd::Phase::Loading) continue;
    ad->loadLeft_ -= dt;
    if (ad->loadLeft_ > 0) continue;
    if (NextLoadFails()) {
      ad->phase_ = RewardedAd::Phase::Failed;
      Deliver(ad->OnAdFailedToLoad, std::string("no video to show (injected failure)"));
    } else {
      ad->phase_ = RewardedAd::Phase::Loaded;
    }
  }
  std::erase_if(loading_, [](const std::weak_ptr<RewardedAd>& weak) {
    auto ad = weak.lock();
    return !ad || ad->phase_ != RewardedAd::Phase::Loading;
  });
}

void RewardedVideoService::AdvanceShow(float dt) {
  if (!showing_) return;
  if (!rewarded_) {
    showLeft_ -= dt;
    screen_->Show(showLeft_, kVideoSeconds - showLeft_);
    if (showLeft_ > 0) return;
    // The last step may overshoot: with 0.01 left and a dt of 0.02 the screen gets -0.01 and 5.01,
    // then the reward follows. The return below leaves the back key to the next frame.
    rewarded_ = true;
    screen_->OfferClose();
    Deliver(showing_->OnUserEarnedReward, kRewardAmount);
    return;
  }
  InputState& input = Input::State();
  if (input.GetKeyDown(KeyFor(Action::Back))) {
    // Close lifts the input block at once; unconsumed, the same press could reach game code later
    // in the frame.
    input.ConsumeKeyDown(KeyFor(Action::Back));
    Close();
  }
}

void RewardedVideoService::Close() {
  if (!showing_ || !rewarded_) return;
  // This local keeps the ad alive for its handler, and showing_ is empty before OnAdClosed runs,
  // so the handler can start another video.
  std::shared_ptr<RewardedAd> ad = std::move(showing_);
  showing_ = nullptr;
  ad->phase_ = RewardedAd::Phase::Shown;
  screen_->Dismiss();
  screen_.reset();
  Input::State().SetGameInputBlocked(false);
  Deliver(ad->OnAdClosed);
}

}  // namespace lp
