#pragma once
// The player's lasting progress and settings: unlocked levels, best stars per level,
// gems, the big form carried into the next level, sound on or off, and one-time flags.
//
// One live instance for the whole run of a world, on a persistent scene object named
// "GameManager"; other components find it through InstanceIn or by that name and read
// the fields directly. Every value is also kept under a key of the key-value store
// (KeyValueStore::Shared()): all keys are read once on creation, and each operation that
// changes a value writes its key, most of them flushing at once (see the .cpp).
#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace leapling {

class GameManager : public lp::Component {
  LP_COMPONENT(GameManager)

 public:
  // The live instance of `world`: the first GameManager created there; null before one
  // exists and after it is destroyed (LiveInstance).
  static GameManager* InstanceIn(const lp::World& world);

  // Playable levels; the level after the last one does not exist.
  static constexpr int levelCount = 60;
  // Star slots: levels 1..starSlots are stored, though only 1..levelCount are played.
  static constexpr int starSlots = 100;
  // Gems never exceed this.
  static constexpr int maxGems = 99999999;

  // Best star rating of level n in starsLevel[n - 1]: 0 never won, otherwise 1..3.
  std::array<int, starSlots> starsLevel{};
  int levelsUnlocked = 1;  // levels 1..levelsUnlocked are playable
  int gemsOwned = 5;       // 0..maxGems
  bool superPlayer = false;  // the next level starts with the big hero
  bool IsSoundEnabled = true;
  bool playerRated = false;       // first ask-to-rate prompt used up
  bool playerRatedAgain = false;  // second ask-to-rate prompt used up
  bool viewedComic = false;
  bool viewedTutorial = false;

  void Reflect(lp::FieldVisitor& v) override;
  // Switches engine log output off, resets the frame-rate cap, claims the world's live instance (or
  // destroys its own object when another instance lives), survives scene loads and
  // loads the stored values.
  void Awake() override;
  void OnDestroy() override;

  // Every key the progress store may hold, in a fixed order (the save format).
  static std::vector<std::string> StoreKeys();

  // Reads every key into its field, absent keys giving the defaults above.
  void LoadGameData();
  // Keeps the better of the stored and the new rating; level outside 1..starSlots is
  // ignored. Writes and flushes only when the rating improves.
  void SetStarsLevel(int level, int stars);
  // The level's best rating, 0 for a level outside 1..starSlots.
  int GetStarsLevel(int level) const;
  void UnlockLevel();               // levelsUnlocked + 1, flushed
  void ViewedComic();               // flushed
  void ViewedTutorial();            // flushed
  void AddGem(int gemNum);          // saturates at maxGems, flushed
  void ReduceGem(int gemNum);       // saturates at 0, flushed
  void PlayerToNormal();            // superPlayer = false, flushed
  void PlayerToSuper();             // superPlayer = true, written but not flushed
  void TurnSound();                 // flips IsSoundEnabled, written but not flushed
  void PlayerRates();               // playerRated = true, written but not flushed
  void PlayerRatesAgain();          // playerRatedAgain = true, written but not flushed

 private:
  void WriteInt(const char* key, int value, bool flushNow);
  void WriteBool(const char* key, bool value, bool flushNow) { WriteInt(key, value ? 1 : 0, flushNow); }
};

}  // namespace leapling
