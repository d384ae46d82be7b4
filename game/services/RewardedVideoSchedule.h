#pragma once
// When the advertising client loads, retries and accepts a show request: a failed load is
// retried after a delay that grows with each failure in a row (2, 5, 10, 20, 30 s, then
// 60 s), up to the 31st failure; a show request is ignored for 0.3 s after the last one,
// so a double tap shows one video. The counters are AdManager's own fields.
namespace leapling {

class AdManager;

class RewardedVideoSchedule {
 public:
  // Gems a watched video pays.
  static constexpr int kRewardGems = 5;
  // Seconds after a show request during which another one is ignored.
  static constexpr float kShowDebounce = 0.3f;
  // Failures in a row after which a retry is still scheduled (the 31st is the last).
  static constexpr int kLastRetriedFailure = 30;

  // Seconds until the retry after a failure with `failuresBefore` failures before it.
  static float RetryDelay(int failuresBefore);
  // A load failed: schedules the retry (while there are retries left) and counts it.
  static void LoadFailed(AdManager& ads);
  // One frame of `dt` seconds; true when the scheduled reload is due now.
  static bool Tick(AdManager& ads, float dt);
  // A show request: true when it is not within the debounce of the previous one.
  static bool AcceptShowRequest(AdManager& ads);
};

}  // namespace leapling
