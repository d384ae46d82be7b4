#pragma once
// What a sound source file describes, after parsing: either an effect (layers of voices
// at fixed pitches and times) or a music loop (instruments playing tracks of notes).
#include <map>
#include <string>
#include <vector>

namespace synth {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// How a glide moves from its start to its end over its time.
enum class Curve { Linear, Fast, Slow };

// The sound of one note: oscillator, envelope, pitch movement, filters and effects.
// Times in seconds, pitch offsets in semitones, levels in [0, 1].
struct Voice {
  Wave wave = Wave::Sine;
  float duty = 0.5f;  // share of the cycle a square spends high
  float gain = 1;
  float attack = 0.005f, decay = 0.05f, sustain = 1, release = 0.05f;
  float slideSemitones = 0;
  float slideSeconds = -1;  // below 0: over the whole held part of the note
  Curve slideCurve = Curve::Linear;
  float stepSeconds = 0;
  std::vector<float> steps;  // semitone offsets, one per stepSeconds, the last one held
  float vibratoRate = 0, vibratoDepth = 0, vibratoDelay = 0;
  float tremoloRate = 0, tremoloDepth = 0;
  float lowpassFrom = 0, lowpassTo = 0;    // Hz; 0 means no filter
  float highpassFrom = 0, highpassTo = 0;  // Hz; 0 means no filter
  float resonance = 0;                     // 0 plain, up to 0.95 ringing
  float detuneCents = 0;                   // above 0: two more oscillators this far off
  float fmRatio = 0, fmIndex = 0, fmDecay = 0;  // sine only: a modulator at ratio × pitch
  float echoDelay = 0;      // seconds in effects, beats in music; 0 means no echo
  float echoFeedback = 0;   // each repeat this much of the one before
};

// One voice of an effect, at a fixed start pitch, possibly repeated.
struct Layer {
  Voice voice;
  float start = 0;      // seconds from the start of the sound
  float frequency = 440;
  float length = 0.2f;  // seconds held before the release
  int repeatCount = 1;
  float repeatEvery = 0;
};

struct Note {
  float beats = 1;
  std::vector<int> pitches;  // MIDI note numbers; empty for a rest
  bool hit = false;          // 'x': the instrument's own pitch
  float velocity = 1;
};

struct Instrument {
  Voice voice;
  float gate = 0.9f;   // share of a note's length held before its release
  float pan = 0;       // -1 left .. 1 right
  float frequency = 440;  // pitch of 'x' hits
};

struct Track {
  std::string instrument;
  std::vector<Note> notes;
  int line = 0;  // where it was declared, for messages
};

struct SoundSource {
  std::string path;
  bool isMusic = false;
  int sampleRate = 44100;
  int channels = 1;
  float peakDb = -1;  // the loudest sample ends up here, in dB below full scale
  std::vector<Layer> layers;
  // Music only.
  float tempo = 120;   // beats per minute
  int meter = 4;       // beats per bar
  int bars = 4;
  std::map<std::string, Instrument> instruments;
  std::map<std::string, std::vector<Note>> patterns;
  std::vector<Track> tracks;

  float LoopBeats() const { return static_cast<float>(meter * bars); }
  float SecondsPerBeat() const { return 60.f / tempo; }
};

}  // namespace synth
