#pragma once
// The sound setting applied: both players muted or not, and the sound button showing the
// picture that says which.
#include "platform/core/Field.h"

namespace lp {
class Button;
}

namespace leapling {

class GameMusicManager;
class GameSoundManager;

struct SoundToggle {
  static void Apply(bool soundOn, GameSoundManager& sounds, GameMusicManager& music, lp::Button& toggle,
                    const lp::SpriteRef& onPicture, const lp::SpriteRef& offPicture);
};

}  // namespace leapling
