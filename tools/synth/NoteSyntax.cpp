/*
 * Reads a note token by cutting it into head, length and loudness, then checking the parts in
 * turn. The small parsers return an empty optional for bad text, and ParseNoteToken turns that
 * into an exception quoting the offending part. MidiToHertz stands apart and serves the rendering
 * of the parsed pitches.
 */
#include "NoteSyntax.h"

#include <cctype>
#include <cmath>
#include <stdexcept>

namespace synth {

namespace {

// Accepts text only when the number uses all of it: stof alone would read "2x" as 2. Out-of-range
// values make stof throw, and "inf" or "nan" fail the finite check.
std::optional<float> ParseNumber(const std::string& text) {
  if (text.empty()) return std::nullopt;
  size_t used = 0;
  float value = 0;
  try {
    value = std::stof(text, &used);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  if (used != text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Splits "HEAD:LENGTH@VELOCITY" into its parts; the last two may be missing.
struct NoteParts {
  std::string head, length, velocity;
};

NoteParts SplitNote(const std::string& token) {
  NoteParts parts;
  std::string rest = token;
  if (size_t at = rest.find('@'); at != std::string::npos) {
    parts.velocity = rest.substr(at + 1);
    rest.resize(at);
  }
  if (size_t colon = rest.find(':'); colon != std::string::npos) {
    parts.length = rest.substr(colon + 1);
    rest.resize(colon);
  }
  parts.head = rest;
  return parts;
}

}  // namespace

// F#3 is 12 * (3 + 1) + 5 + 1 = 54. An accidental may cross the octave: Cb4 gives 59, the same as
// B3.
std::optional<int> MidiFromName(const std::string& name) {
  static const int kSemitoneOfLetter[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2) return std::nullopt;
  char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  if (letter < 'A' || letter > 'G') return std::nullopt;
  int semitone = kSemitoneOfLetter[letter - 'A'];
  size_t i = 1;
  if (name[i] == '#') semitone += 1, ++i;
  else if (name[i] == 'b') semitone -= 1, ++i;
  // Exactly one digit must remain, so "Bb", "C10" and "C-1" are refused.
  if (i >= name.size() || i + 1 < name.size() || !std::isdigit(static_cast<unsigned char>(name[i])))
    return std::nullopt;
  int octave = name[i] - '0';
  return 12 * (octave + 1) + semitone;
}

std::optional<float> ParseBeats(const std::string& text) {
  std::optional<float> value;
  if (size_t slash = text.find('/'); slash != std::string::npos) {
    auto top = ParseNumber(text.substr(0, slash));
    auto bottom = ParseNumber(text.substr(slash + 1));
    if (top && bottom && *bottom > 0) value = *top / *bottom;
  } else {
    value = ParseNumber(text);
  }
  if (!value || *value <= 0) return std::nullopt;
  return value;
}

Note ParseNoteToken(const std::string& token, float defaultBeats) {
  NoteParts parts = SplitNote(token);
  Note note;
  note.beats = defaultBeats;
  // A missing length keeps the default, also when the ':' is there with nothing after it.
  if (!parts.length.empty()) {
    auto beats = ParseBeats(parts.length);
    if (!beats) throw std::invalid_argument("length '" + parts.length + "' is not a positive number of beats");
    note.beats = *beats;
  }
  if (!parts.velocity.empty()) {
    auto velocity = ParseNumber(parts.velocity);
    if (!velocity || *velocity < 0 || *velocity > 1)
      throw std::invalid_argument("loudness '" + parts.velocity + "' is not in 0..1");
    note.velocity = *velocity;
  }
  // A rest is a note without pitches and without `hit`; its length still counts.
  if (parts.head == "r") return note;
  if (parts.head == "x") {
    note.hit = true;
    return note;
  }
  size_t from = 0;
  // The `<=` lets an empty last name through to the check, so "C4+" is rejected instead of passing
  // as C4.
  while (from <= parts.head.size()) {
    size_t plus = parts.head.find('+', from);
    std::string name = parts.head.substr(from, plus == std::string::npos ? std::string::npos : plus - from);
    auto midi = MidiFromName(name);
    if (!midi) throw std::invalid_argument("'" + name + "' is not a note name such as C4, F#3 or Bb2");
    note.pitches.push_back(*midi);
    if (plus == std::string::npos) break;
    from = plus + 1;
  }
  return note;
}

float MidiToHertz(float midi) { return 440.f * std::pow(2.f, (midi - 69.f) / 12.f); }

}  // namespace synth
