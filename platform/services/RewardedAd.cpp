/*
 * Guards the steps from new to loading and from loaded to showing, ignoring calls in other phases.
 * Both hand shared_from_this to the service, so a shared_ptr must already own the video.
 */
#include "platform/services/RewardedAd.h"

#include "platform/services/RewardedVideoService.h"

namespace lp {

RewardedAd::RewardedAd(RewardedVideoService& service, std::string adUnitId)
    : service_(service), adUnitId_(std::move(adUnitId)) {}

void RewardedAd::LoadAd(const AdRequest& /*request*/) {
  if (phase_ != Phase::New) return;
  phase_ = Phase::Loading;
  loadLeft_ = RewardedVideoService::kLoadSeconds;
  service_.StartLoading(shared_from_this());
}

void RewardedAd::Show() {
  if (phase_ != Phase::Loaded) return;
  phase_ = Phase::Showing;
  service_.StartShowing(shared_from_this());
}

}  // namespace lp
