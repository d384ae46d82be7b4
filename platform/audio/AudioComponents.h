#pragma once

namespace lp {

// Registers the audio component classes (AudioSource) and the methods data may call on
// them: "Play", "Stop", "Pause", "UnPause". Safe to call more than once.
void RegisterAudioComponents();

}  // namespace lp
