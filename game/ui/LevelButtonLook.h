#pragma once
// What a level button shows: its lock, its best stars, or that its level is coming soon.
namespace lp {
struct SpriteRef;
}

namespace leapling {

class Level_Button;

class LevelButtonLook {
 public:
  enum class Kind { Locked, Unlocked, ComingSoon };

  // Level `levelNo` with `levelsUnlocked` unlocked and its scene installed or not.
  static Kind KindFor(int levelNo, int levelsUnlocked, bool installed);
  // The lock picture for the button's level: `locked` up to 40 and for 61-80,
  // `locked_snow` for 41-60, `locked_v` from 81.
  static const lp::SpriteRef& LockPicture(const Level_Button& button);
  // The star picture for a best rating of 0..3; null for any other value.
  static const lp::SpriteRef* StarPicture(const Level_Button& button, int stars);
  // Sets the button up: picture, stars, number and whether it can be pressed.
  static void Apply(Level_Button& button, Kind kind, int bestStars);
};

}  // namespace leapling
