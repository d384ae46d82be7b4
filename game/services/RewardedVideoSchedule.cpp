/*
 * Keeps no state of its own: a failed load arms a countdown in AdManager's fields, Tick runs it
 * down each frame, and a second countdown there spaces out show requests.
 */
#include "game/services/RewardedVideoSchedule.h"

#include "game/services/AdManager.h"

namespace leapling {

namespace {
constexpr float kRetryDelays[] = {2.f, 5.f, 10.f, 20.f, 30.f};
constexpr float kLongestRetryDelay = 60.f;
constexpr int kGrowingDelays = static_cast<int>(sizeof kRetryDelays / sizeof kRetryDelays[0]);
}  // namespace

float RewardedVideoSchedule::RetryDelay(int failuresBefore) {
  return failuresBefore >= 0 && failuresBefore < kGrowingDelays ? kRetryDelays[failuresBefore] : kLongestRetryDelay;
}

void RewardedVideoSchedule::LoadFailed(AdManager& ads) {
  int before = ads.RewardRetryNo;
  // With 30 failures before it, the 31st still arms a retry; the 32nd only counts and sets the
  // delay.
  if (before <= kLastRetriedFailure) ads.RewardReloading = true;
  ads.RewardRetryNo = before + 1;
  ads.RewardTimeLeft = RetryDelay(before);
}

bool RewardedVideoSchedule::Tick(AdManager& ads, float dt) {
  // Runs down before the early return below, or show requests would stay refused whenever no
  // reload is pending.
  if (ads.noRewardTimeLeft > 0) ads.noRewardTimeLeft -= dt;
  if (!ads.RewardReloading) return false;
  ads.RewardTimeLeft -= dt;
  if (ads.RewardTimeLeft > 0) return false;
  // Cleared before reporting, so one failure yields one reload and not one per frame.
  ads.RewardReloading = false;
  return true;
}

bool RewardedVideoSchedule::AcceptShowRequest(AdManager& ads) {
  if (ads.noRewardTimeLeft > 0) return false;
  ads.noRewardTimeLeft = kShowDebounce;
  return true;
}

}  // namespace leapling
