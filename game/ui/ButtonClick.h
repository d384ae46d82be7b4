#pragma once
// The click most buttons make: only while sound is on.
namespace lp {
class AudioSource;
}

namespace leapling {

class GameManager;
class GameSoundManager;

struct ButtonClick {
  // "buttonClicked" through the scene's sound player.
  static void Play(const GameManager& progress, GameSoundManager& sounds);
  // The clip of a component's own audio player.
  static void PlayOwn(const GameManager& progress, lp::AudioSource& player);
};

}  // namespace leapling
