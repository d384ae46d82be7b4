#pragma once

namespace leapling {

// Registers the sound-effect and music players (GameSoundManager, GameMusicManager), the
// methods that buttons and animation events may call on them, and the engine's
// AudioSource they play through. Safe to call more than once.
void RegisterGameAudioComponents();

}  // namespace leapling
