/*
 * Holds the player's progress in public fields and mirrors them in the shared key-value store.
 * Awake claims the world's live instance and fills the fields through LoadGameData. After that,
 * each changing method updates its field first and then writes the same value through WriteInt or
 * WriteBool. Everything is stored as an integer, flags as 1 or 0.
 */
#include "game/progress/GameManager.h"

#include <algorithm>
#include <string>

#include "game/LiveInstance.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/services/Device.h"
#include "platform/store/KeyValueStore.h"

namespace leapling {

GameManager* GameManager::InstanceIn(const lp::World& world) { return LiveInstance<GameManager>::In(world); }

namespace {

// Store keys; the names are the save format and never change.
constexpr const char* kLevelsUnlocked = "levelsUnlocked";
constexpr const char* kGemsOwned = "gemsOwned";
constexpr const char* kSuperPlayer = "superPlayer";
constexpr const char* kIsSoundEnabled = "IsSoundEnabled";
constexpr const char* kPlayerRated = "playerRated";
constexpr const char* kPlayerRatedAgain = "playerRatedAgain";
constexpr const char* kViewedComic = "viewedComic";
constexpr const char* kViewedTutorial = "viewedTutorial";

std::string StarsKey(int level) { return "starsLevel_" + std::to_string(level); }

lp::KeyValueStore& Store() { return lp::KeyValueStore::Shared(); }

// Any stored number other than 0 counts as true; an absent key gives the default.
bool ReadBool(const char* key, bool defaultValue) { return Store().GetInt(key, defaultValue ? 1 : 0) != 0; }

// Guards starsLevel, whose slot for level n is n - 1: level 100 uses index 99, while 0 and 101 are
// refused.
bool IsStarSlot(int level) { return level >= 1 && level <= GameManager::starSlots; }

}  // namespace

// The 8 single keys come first, then starsLevel_1 to starsLevel_100, 108 in all. ProgressReport
// reads the store through this list, so a new key must be added here to show up in the report.
std::vector<std::string> GameManager::StoreKeys() {
  std::vector<std::string> keys = {kLevelsUnlocked, kGemsOwned,   kSuperPlayer,   kIsSoundEnabled,
                                   kPlayerRated,    kPlayerRatedAgain, kViewedComic, kViewedTutorial};
  for (int level = 1; level <= starSlots; ++level) keys.push_back(StarsKey(level));
  return keys;
}

void GameManager::Reflect(lp::FieldVisitor& v) {
  Component::Reflect(v);
  v.Field("levelsUnlocked", levelsUnlocked);
  v.Field("gemsOwned", gemsOwned);
  v.Field("superPlayer", superPlayer);
  v.Field("IsSoundEnabled", IsSoundEnabled);
  v.Field("playerRated", playerRated);
  v.Field("playerRatedAgain", playerRatedAgain);
  v.Field("viewedComic", viewedComic);
  v.Field("viewedTutorial", viewedTutorial);
}

void GameManager::Awake() {
  lp::Device::SetLogEnabled(false);
  lp::Device::SetTargetFrameRate(-1);
  if (!LiveInstance<GameManager>::Claim(*this)) world()->Destroy(gameObject());
  world()->DontDestroyOnLoad(gameObject());
  LoadGameData();
}

void GameManager::OnDestroy() {
  LiveInstance<GameManager>::Release(*this);
}

// An empty store gives one unlocked level, 5 gems and sound on. These defaults repeat the field
// initialisers in the header, so the two must change together.
void GameManager::LoadGameData() {
  for (int level = 1; level <= starSlots; ++level) starsLevel[level - 1] = Store().GetInt(StarsKey(level), 0);
  levelsUnlocked = Store().GetInt(kLevelsUnlocked, 1);
  gemsOwned = Store().GetInt(kGemsOwned, 5);
  superPlayer = ReadBool(kSuperPlayer, false);
  IsSoundEnabled = ReadBool(kIsSoundEnabled, true);
  playerRated = ReadBool(kPlayerRated, false);
  playerRatedAgain = ReadBool(kPlayerRatedAgain, false);
  viewedComic = ReadBool(kViewedComic, false);
  viewedTutorial = ReadBool(kViewedTutorial, false);
}

void GameManager::WriteInt(const char* key, int value, bool flushNow) {
  Store().SetInt(key, value);
  if (flushNow) Store().Flush();
}

void GameManager::SetStarsLevel(int level, int stars) {
  if (!IsStarSlot(level)) return;
  // A reference into the array, so assigning to it updates the field itself. With 2 stars stored,
  // a result of 1 or 2 returns without a write, and a 3 is saved.
  int& best = starsLevel[level - 1];
  if (best >= stars) return;
  best = stars;
  WriteInt(StarsKey(level).c_str(), stars, true);
}

int GameManager::GetStarsLevel(int level) const { return IsStarSlot(level) ? starsLevel[level - 1] : 0; }

void GameManager::UnlockLevel() {
  ++levelsUnlocked;
  WriteInt(kLevelsUnlocked, levelsUnlocked, true);
}

void GameManager::ViewedComic() {
  viewedComic = true;
  WriteBool(kViewedComic, true, true);
}

void GameManager::ViewedTutorial() {
  viewedTutorial = true;
  WriteBool(kViewedTutorial, true, true);
}

// With 99999990 gems a gift of 20 makes 100000010, which is cut to 99999999.
void GameManager::AddGem(int gemNum) {
  // In 64 bits so that a huge gift cannot wrap around before the cap applies.
  gemsOwned = static_cast<int>(std::min<long long>(static_cast<long long>(gemsOwned) + gemNum, maxGems));
  WriteInt(kGemsOwned, gemsOwned, true);
}

// A price above the balance empties it: 3 - 5 = -2 is stored as 0. Nothing is returned, so whether
// the price can be paid has to be checked against gemsOwned before the call.
void GameManager::ReduceGem(int gemNum) {
  gemsOwned = static_cast<int>(std::max<long long>(static_cast<long long>(gemsOwned) - gemNum, 0));
  WriteInt(kGemsOwned, gemsOwned, true);
}

void GameManager::PlayerToNormal() {
  superPlayer = false;
  WriteBool(kSuperPlayer, false, true);
}

void GameManager::PlayerToSuper() {
  superPlayer = true;
  WriteBool(kSuperPlayer, true, false);
}

void GameManager::TurnSound() {
  IsSoundEnabled = !IsSoundEnabled;
  WriteBool(kIsSoundEnabled, IsSoundEnabled, false);
}

void GameManager::PlayerRates() {
  playerRated = true;
  WriteBool(kPlayerRated, true, false);
}

void GameManager::PlayerRatesAgain() {
  playerRatedAgain = true;
  WriteBool(kPlayerRatedAgain, true, false);
}

}  // namespace leapling
