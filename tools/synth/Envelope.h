#pragma once
// The loudness of a note over time: a linear rise, a curved fall to the sustain level,
// held until the note's release, then a curved fall to silence. Every step starts where
// the last ended, so notes never click.
namespace synth {

class Envelope {
 public:
  // Times in seconds; attack and release are kept above a few milliseconds.
  Envelope(float attack, float decay, float sustain, float release, float held);
  // Level in [0, 1] at `t` seconds after the note starts.
  float LevelAt(float t) const;
  // The note's full length, release included.
  float TotalSeconds() const { return held_ + release_; }

 private:
  float HeldLevel(float t) const;

  float attack_, decay_, sustain_, release_, held_;
  float releaseFrom_;
};

}  // namespace synth
