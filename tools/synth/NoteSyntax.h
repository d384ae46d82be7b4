#pragma once
// The note notation of music sources.
//
//   C4        middle C for the default length; sharps and flats: F#3, Bb2
//   E5:1/2    half a beat; lengths are beats: 2, 0.75, 3/2
//   C4+E4+G4  a chord
//   x         a hit at the instrument's own pitch (drums)
//   r:2       a rest of two beats
//   G4@0.6    at 60 % loudness
#include <optional>
#include <string>

#include "SoundSource.h"

namespace synth {

// The MIDI number of a pitch name such as "C4" (60), "F#3", "Bb2"; nothing if it is none.
std::optional<int> MidiFromName(const std::string& name);
// A length such as "2", "0.5" or "3/4"; nothing unless it is a positive number.
std::optional<float> ParseBeats(const std::string& text);
// One note token; throws std::invalid_argument with a reason when it is not one.
Note ParseNoteToken(const std::string& token, float defaultBeats);
// Hertz of a MIDI note number (A4 = 69 = 440 Hz).
float MidiToHertz(float midi);

}  // namespace synth
