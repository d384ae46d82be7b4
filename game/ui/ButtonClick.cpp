/*
 * Plays a button's click from one of two sources, testing the player's sound setting at each press
 * so that callers need not.
 */
#include "game/ui/ButtonClick.h"

#include "game/audio/GameSoundManager.h"
#include "game/progress/GameManager.h"
#include "platform/audio/AudioSource.h"

namespace leapling {

void ButtonClick::Play(const GameManager& progress, GameSoundManager& sounds) {
  if (progress.IsSoundEnabled) sounds.Play("buttonClicked");
}

void ButtonClick::PlayOwn(const GameManager& progress, lp::AudioSource& player) {
  if (progress.IsSoundEnabled) player.Play();
}

}  // namespace leapling
