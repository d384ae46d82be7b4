/*
 * Mixes voices into mono buses, applies echo to a bus once its notes are in, and then spreads the
 * buses over the output channels. Effects use buffers that grow with their content, while music
 * uses buses of a fixed loop length where tails wrap round. Both paths end in Normalise, so levels
 * may exceed 1 while mixing.
 */
#include "SoundRenderer.h"

#include <cmath>

#include "Echo.h"
#include "NoteSyntax.h"
#include "VoiceRenderer.h"

namespace synth {

namespace {

// Mixes on top of what is there and grows the buffer when needed, so overlapping repeats add up.
void AddAt(std::vector<float>& into, const std::vector<float>& note, size_t offset) {
  if (into.size() < offset + note.size()) into.resize(offset + note.size(), 0.f);
  for (size_t i = 0; i < note.size(); ++i) into[offset + i] += note[i];
}

// Adds `note` to the loop `into`; whatever runs past the end sounds again from the start.
void AddAround(std::vector<float>& into, const std::vector<float>& note, size_t offset) {
  // With 10 samples in the loop, a 5-sample note at offset 8 lands on 8, 9, 0, 1 and 2. The loop
  // must not be empty when the note has samples, because of the modulo.
  size_t n = into.size();
  for (size_t i = 0; i < note.size(); ++i) into[(offset + i) % n] += note[i];
}

size_t ToSamples(double seconds, int rate) { return static_cast<size_t>(std::llround(seconds * rate)); }

// Adding 1 keeps index 0 from wiping out its term; unsigned overflow simply wraps.
uint32_t Seed(uint32_t a, uint32_t b) { return (a + 1) * 2654435761u ^ (b + 1) * 40503u; }

}  // namespace

AudioBuffer SoundRenderer::Render(const SoundSource& source) {
  AudioBuffer buffer = source.isMusic ? RenderMusic(source) : RenderEffect(source);
  Normalise(buffer, source.peakDb, source.path);
  return buffer;
}

AudioBuffer SoundRenderer::RenderEffect(const SoundSource& source) {
  std::vector<float> mono;
  for (size_t i = 0; i < source.layers.size(); ++i) {
    const Layer& layer = source.layers[i];
    VoiceRenderer voice(layer.voice, source.sampleRate);
    // Each layer has its own bus so that its echo repeats that layer alone. The start offset is
    // applied afterwards, when the bus joins the mix.
    std::vector<float> bus;
    for (int r = 0; r < layer.repeatCount; ++r) {
      auto note = voice.Render(layer.frequency, layer.length, 1.f, Seed(static_cast<uint32_t>(i), r));
      AddAt(bus, note, ToSamples(r * layer.repeatEvery, source.sampleRate));
    }
    // The echo delay is taken as seconds here, whereas RenderTrack takes it as beats.
    AddEchoLinear(bus, ToSamples(layer.voice.echoDelay, source.sampleRate), layer.voice.echoFeedback);
    AddAt(mono, bus, ToSamples(layer.start, source.sampleRate));
  }
  AudioBuffer out;
  out.sampleRate = source.sampleRate;
  out.channels = source.channels;
  out.samples.reserve(mono.size() * source.channels);
  for (float s : mono)
    for (int c = 0; c < source.channels; ++c) out.samples.push_back(s);
  return out;
}

std::vector<float> SoundRenderer::RenderTrack(const SoundSource& source, const Track& track, uint32_t trackSeed) {
  const Instrument& instrument = source.instruments.at(track.instrument);
  VoiceRenderer voice(instrument.voice, source.sampleRate);
  double secondsPerBeat = source.SecondsPerBeat();
  // The length comes from the same expression as `frames` in RenderMusic, which indexes this bus
  // up to that count.
  std::vector<float> bus(ToSamples(source.LoopBeats() * secondsPerBeat, source.sampleRate), 0.f);
  double beat = 0;
  for (size_t n = 0; n < track.notes.size(); ++n) {
    const Note& note = track.notes[n];
    // Rounding the running beat position, instead of summing rounded note lengths, keeps rounding
    // errors from building up along the track.
    size_t offset = ToSamples(beat * secondsPerBeat, source.sampleRate);
    // The gate shortens the sound but not the step to the next note: one beat of 0.5 s at gate 0.5
    // is held for 0.25 s.
    float held = static_cast<float>(note.beats * secondsPerBeat * instrument.gate);
    beat += note.beats;
    std::vector<float> hertz;
    if (note.hit) hertz.push_back(instrument.frequency);
    for (int p : note.pitches) hertz.push_back(MidiToHertz(static_cast<float>(p)));
    // A rest leaves `hertz` empty and adds nothing. Eight seed numbers are set aside per note, so
    // voice 1 of note 2 uses 17.
    for (size_t k = 0; k < hertz.size(); ++k)
      AddAround(bus, voice.Render(hertz[k], held, note.velocity, Seed(trackSeed, static_cast<uint32_t>(n * 8 + k))),
                offset);
  }
  AddEchoCircular(bus, ToSamples(instrument.voice.echoDelay * secondsPerBeat, source.sampleRate),
                  instrument.voice.echoFeedback);
  return bus;
}

AudioBuffer SoundRenderer::RenderMusic(const SoundSource& source) {
  AudioBuffer out;
  out.sampleRate = source.sampleRate;
  out.channels = source.channels;
  size_t frames = ToSamples(source.LoopBeats() * source.SecondsPerBeat(), source.sampleRate);
  out.samples.assign(frames * source.channels, 0.f);
  for (size_t t = 0; t < source.tracks.size(); ++t) {
    const Track& track = source.tracks[t];
    std::vector<float> bus = RenderTrack(source, track, static_cast<uint32_t>(t));
    // Constant-power pan: the centre sends 0.707 to each side.
    float angle = (source.instruments.at(track.instrument).pan + 1.f) * 0.785398f;
    // Pan -1 gives angle 0 and gains 1 and 0; pan 1 gives about 0 and 1. Mono output ignores the
    // pan, and two gains mean at most two channels.
    float gains[2] = {std::cos(angle), std::sin(angle)};
    for (size_t i = 0; i < frames; ++i)
      for (int c = 0; c < source.channels; ++c)
        out.samples[i * source.channels + c] += bus[i] * (source.channels == 1 ? 1.f : gains[c]);
  }
  return out;
}

// For a peak of 2 and a target of -6 dB the scale is 0.501 / 2, about 0.25. The silence check
// comes first because the scale divides by the peak.
void SoundRenderer::Normalise(AudioBuffer& buffer, float peakDb, const std::string& path) {
  float peak = 0;
  for (float s : buffer.samples) peak = std::max(peak, std::fabs(s));
  if (peak < 1e-6f) throw std::runtime_error(path + ": renders silence (every layer or track is quiet)");
  float scale = std::pow(10.f, peakDb / 20.f) / peak;
  for (float& s : buffer.samples) s *= scale;
}

}  // namespace synth
