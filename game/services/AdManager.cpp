/*
 * Keeps a rewarded video ready and turns a watched one into gems. Start loads the first video, the
 * ad's callbacks lead into the Handle methods, and Update asks RewardedVideoSchedule each frame
 * whether a retry is due. A duplicate copy fails the IsLiveInstance check in Start and Update and
 * so loads nothing.
 */
#include "game/services/AdManager.h"

#include "game/LiveInstance.h"
#include "game/progress/GameManager.h"
#include "game/services/RewardedVideoSchedule.h"
#include "game/ui/OtherDialogsManager.h"
#include "platform/core/World.h"
#include "platform/services/RewardedVideoService.h"

namespace leapling {

AdManager* AdManager::InstanceIn(const lp::World& world) { return LiveInstance<AdManager>::In(world); }

namespace {
constexpr const char* kDialogsTag = "OtherDialogsManager";

OtherDialogsManager* CurrentDialogs(lp::World& world) {
  lp::GameObject* object = world.FindWithTag(kDialogsTag);
  return object ? object->GetComponent<OtherDialogsManager>() : nullptr;
}
}  // namespace

void AdManager::Reflect(lp::FieldVisitor& v) {
  Component::Reflect(v);
  v.Field("gameManager", gameManager);
  v.Field("otherDialogsManager", otherDialogsManager);
  v.Field("RewardRetryNo", RewardRetryNo);
  v.Field("RewardReloading", RewardReloading);
  v.Field("RewardTimeLeft", RewardTimeLeft);
  v.Field("noRewardTimeLeft", noRewardTimeLeft);
  v.Field("rewardedAdUnitId", rewardedAdUnitId);
}

void AdManager::Awake() {
  RewardRetryNo = 0;
  RewardReloading = false;
  RewardTimeLeft = 0;
  if (!LiveInstance<AdManager>::Claim(*this)) world()->Destroy(gameObject());
  world()->DontDestroyOnLoad(gameObject());
  // Looked up only here, so the GameManager has to be live before this object is created; with
  // null, HandleUserEarnedReward adds no gems.
  gameManager = GameManager::InstanceIn(*world());
}

void AdManager::Start() {
  // A copy brought by a later scene is on its way out and must not load videos whose
  // events would come back to it.
  if (!IsLiveInstance()) return;
  auto& service = world()->System<lp::RewardedVideoService>();
  service.Initialize([] {});
  service.SetAdVolume(kAdVolume);
  otherDialogsManager = CurrentDialogs(*world());
  LoadRewardedVideo();
}

void AdManager::Update() {
  if (!IsLiveInstance()) return;
  if (RewardedVideoSchedule::Tick(*this, lp::Time::deltaTime())) LoadRewardedVideo();
}

void AdManager::OnDestroy() {
  LiveInstance<AdManager>::Release(*this);
  DetachHandlers();
}

void AdManager::DetachHandlers() {
  // A video the service still holds must not call back into a client that let it go.
  if (!rewardedAd) return;
  rewardedAd->OnAdFailedToLoad = nullptr;
  rewardedAd->OnUserEarnedReward = nullptr;
  rewardedAd->OnAdClosed = nullptr;
}

void AdManager::LoadRewardedVideo() {
  // Each load makes a new ad object; the old one is detached first so that its late events cannot
  // reach this client.
  DetachHandlers();
  rewardedAd = world()->System<lp::RewardedVideoService>().CreateRewardedAd(rewardedAdUnitId);
  // The handlers are set before LoadAd, so an outcome reported at once is not missed. They capture
  // this object, which is why OnDestroy detaches them.
  rewardedAd->OnAdFailedToLoad = [this](const std::string&) { HandleRewardedAdFailedToLoad(); };
  rewardedAd->OnUserEarnedReward = [this](int) { HandleUserEarnedReward(); };
  rewardedAd->OnAdClosed = [this] { HandleRewardedAdClosed(); };
  request = lp::AdRequest{};
  rewardedAd->LoadAd(request);
}

void AdManager::ShowRewardedVideo() {
  // Asked before the loaded check, so a press with no video ready also passes through the
  // schedule.
  if (!RewardedVideoSchedule::AcceptShowRequest(*this)) return;
  if (rewardedAd && rewardedAd->IsLoaded()) rewardedAd->Show();
}

void AdManager::ShowRewardedVideoReborn() { ShowRewardedVideo(); }

void AdManager::HandleUserEarnedReward() {
  // This object outlives scenes: the dialogs are those of the scene showing now.
  otherDialogsManager = CurrentDialogs(*world());
  // The gems are paid even when the current scene has no dialogs; only the panel is skipped then.
  if (gameManager) gameManager->AddGem(RewardedVideoSchedule::kRewardGems);
  if (otherDialogsManager) otherDialogsManager->YouGotGemsFadeIn(RewardedVideoSchedule::kRewardGems);
}

void AdManager::HandleRewardedAdFailedToLoad() { RewardedVideoSchedule::LoadFailed(*this); }

void AdManager::HandleRewardedAdClosed() {
  // Closing resets the failure count whether or not a reward was earned, and the shown video is
  // replaced by a fresh load.
  RewardRetryNo = 0;
  LoadRewardedVideo();
}

}  // namespace leapling
