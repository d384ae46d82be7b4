/*
 * Brings the sound button's picture and both audio players in line with a single flag.
 */
#include "game/ui/SoundToggle.h"

#include "game/audio/GameMusicManager.h"
#include "game/audio/GameSoundManager.h"
#include "game/SceneLookups.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace leapling {

void SoundToggle::Apply(bool soundOn, GameSoundManager& sounds, GameMusicManager& music, lp::Button& toggle,
                        const lp::SpriteRef& onPicture, const lp::SpriteRef& offPicture) {
  // The button itself is passed as the owner, since this static method has no component of its own
  // to name.
  SceneLookups::Require(toggle.GetComponent<lp::Image>(), toggle, "the sound button's Image").sprite =
      soundOn ? onPicture : offPicture;
  if (soundOn) {
    sounds.Unmute();
    music.Unmute();
  } else {
    sounds.Mute();
    music.Mute();
  }
}

}  // namespace leapling
