/*
 * Turns the text of a sound source into a SoundSource, one line at a time. ParseText strips
 * comments, splits each line into words and hands it to Feed, which opens a block or passes the
 * line to the handler of the open block. The handlers write straight into source_, through
 * pointers that BeginBlock sets to the newest entry. Header settings come before the first block,
 * and instruments and patterns before the tracks that use them. Finish then checks what can be
 * judged once everything is read. A mistake throws a SourceError, which ends the parse.
 */
#include "SourceParser.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "NoteSyntax.h"

namespace synth {

namespace {

// Drops a comment: '#' at the start of a word ('F#3' keeps its sharp).
std::string StripComment(const std::string& text) {
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(text[i - 1])))) return text.substr(0, i);
  return text;
}

// Splits at any run of whitespace, so indentation, tabs and a carriage return at the end of a line
// leave no trace. A blank line gives an empty list, which ParseText skips.
std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

bool IsBlockKeyword(const std::string& word) {
  return word == "layer" || word == "instrument" || word == "pattern" || word == "track";
}

std::optional<Wave> WaveNamed(const std::string& name) {
  if (name == "sine") return Wave::Sine;
  if (name == "square") return Wave::Square;
  if (name == "triangle") return Wave::Triangle;
  if (name == "saw") return Wave::Saw;
  if (name == "noise") return Wave::Noise;
  return std::nullopt;
}

std::optional<Curve> CurveNamed(const std::string& name) {
  if (name == "lin") return Curve::Linear;
  if (name == "fast") return Curve::Fast;
  if (name == "slow") return Curve::Slow;
  return std::nullopt;
}

constexpr float kMaxSeconds = 30;
constexpr float kMaxHertz = 20000;

}  // namespace

SoundSource SourceParser::ParseFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw SourceError(path, 0, "cannot read the file");
  std::stringstream text;
  text << in.rdbuf();
  return ParseText(text.str(), path);
}

SoundSource SourceParser::ParseText(const std::string& text, const std::string& path) {
  SourceParser parser(path);
  std::istringstream in(text);
  int number = 0;
  for (std::string raw; std::getline(in, raw);) {
    // Blank and comment lines are counted too, so the number in a message matches the file.
    Line line{++number, Words(StripComment(raw))};
    if (!line.words.empty()) parser.Feed(line);
  }
  parser.Finish();
  return std::move(parser.source_);
}

SourceParser::SourceParser(std::string path) { source_.path = std::move(path); }

// A block has no end marker: it lasts until the next block keyword or the end of the text. Nothing
// sets block_ back to Header, so a header setting after the first block is read as a setting or
// note of that block.
void SourceParser::Feed(const Line& line) {
  const std::string& key = line.words[0];
  if (IsBlockKeyword(key)) return BeginBlock(line);
  switch (block_) {
    case Block::Header: return HeaderSetting(line);
    case Block::Layer: return LayerSetting(line);
    case Block::Instrument: return InstrumentSetting(line);
    case Block::Pattern: return NoteLine(line, *notes_);
    case Block::Track:
      // Only a track can play patterns; inside a pattern the word goes to NoteLine like any note,
      // so patterns do not nest.
      if (key == "play") return PlayPatterns(line, *notes_);
      return NoteLine(line, *notes_);
  }
}

void SourceParser::HeaderSetting(const Line& line) {
  const std::string& key = line.words[0];
  // Replaces the channel count and the peak with the music defaults, so in a music source
  // 'channels' and 'peak' lines must follow 'music' to count.
  if (key == "music") {
    ExpectWords(line, 1, 1);
    source_.isMusic = true;
    source_.channels = 2;
    source_.peakDb = -3;
    return;
  }
  ExpectWords(line, 2, 2);
  if (key == "rate") source_.sampleRate = static_cast<int>(Number(line, 1, 8000, 96000));
  else if (key == "channels") source_.channels = static_cast<int>(Number(line, 1, 1, 2));
  else if (key == "peak") source_.peakDb = Number(line, 1, -40, 0);
  else if (key == "tempo") source_.tempo = Number(line, 1, 20, 400);
  else if (key == "meter") source_.meter = static_cast<int>(Number(line, 1, 1, 16));
  else if (key == "bars") source_.bars = static_cast<int>(Number(line, 1, 1, 64));
  else Fail(line, "unknown setting '" + key + "' (before any block: music, rate, channels, peak, tempo, meter, bars)");
}

void SourceParser::BeginBlock(const Line& line) {
  const std::string& key = line.words[0];
  // A 'len' reaches to the end of its own block; each new block starts again at one beat per note.
  defaultBeats_ = 1;
  if (key == "layer") {
    ExpectWords(line, 1, 2);
    if (source_.isMusic) Fail(line, "a music source has instruments and tracks, not layers");
    source_.layers.emplace_back();
    // Growing the vector may move the earlier layers, so the pointer is taken afresh after each
    // emplace_back.
    layer_ = &source_.layers.back();
    block_ = Block::Layer;
    return;
  }
  if (!source_.isMusic) Fail(line, "'" + key + "' belongs in a music source (start the file with 'music')");
  ExpectWords(line, 2, 2);
  const std::string& name = line.words[1];
  if (key == "instrument") {
    if (source_.instruments.count(name)) Fail(line, "instrument '" + name + "' is defined twice");
    // The lookup creates the entry with its defaults. Map entries stay put as more are added, so
    // the pointer stays good.
    instrument_ = &source_.instruments[name];
    block_ = Block::Instrument;
  } else if (key == "pattern") {
    if (source_.patterns.count(name)) Fail(line, "pattern '" + name + "' is defined twice");
    notes_ = &source_.patterns[name];
    block_ = Block::Pattern;
  } else {
    if (!source_.instruments.count(name)) Fail(line, "track plays instrument '" + name + "', which is not defined above");
    // Keeps the line of the 'track' keyword for CheckTrackLength, which runs after the last line
    // has been read.
    source_.tracks.push_back(Track{name, {}, line.number});
    notes_ = &source_.tracks.back().notes;
    block_ = Block::Track;
  }
}

// Handles the settings that layers and instruments share. Returns false when the keyword is not
// one of them, so the caller can try its own; a known keyword with bad values throws instead.
bool SourceParser::VoiceSetting(const Line& line, Voice& v) {
  const std::string& key = line.words[0];
  if (key == "wave") {
    ExpectWords(line, 2, 2);
    auto wave = WaveNamed(line.words[1]);
    if (!wave) Fail(line, "unknown wave '" + line.words[1] + "' (sine, square, triangle, saw, noise)");
    v.wave = *wave;
  } else if (key == "duty") {
    ExpectWords(line, 2, 2);
    v.duty = Number(line, 1, 0.01f, 0.99f);
  } else if (key == "gain") {
    ExpectWords(line, 2, 2);
    v.gain = Number(line, 1, 0, 4);
  } else if (key == "attack" || key == "decay" || key == "release") {
    ExpectWords(line, 2, 2);
    float seconds = Number(line, 1, 0, kMaxSeconds);
    (key == "attack" ? v.attack : key == "decay" ? v.decay : v.release) = seconds;
  } else if (key == "sustain") {
    ExpectWords(line, 2, 2);
    v.sustain = Number(line, 1, 0, 1);
  } else if (key == "env") {
    ExpectWords(line, 5, 5);
    v.attack = Number(line, 1, 0, kMaxSeconds);
    v.decay = Number(line, 2, 0, kMaxSeconds);
    v.sustain = Number(line, 3, 0, 1);
    v.release = Number(line, 4, 0, kMaxSeconds);
  } else if (key == "slide") {
    ExpectWords(line, 2, 4);
    v.slideSemitones = Number(line, 1, -96, 96);
    // The fallback of -1 makes the slide last as long as the note is held. The curve is the fourth
    // word, so giving one means giving the seconds too: 'slide 12 0.1 fast'.
    v.slideSeconds = OptionalNumber(line, 2, 0.001f, kMaxSeconds, -1);
    if (line.words.size() == 4) v.slideCurve = CurveWord(line, 3);
  } else if (key == "steps") {
    // 34 words are the keyword, the step time and up to 32 offsets.
    ExpectWords(line, 3, 34);
    v.stepSeconds = Number(line, 1, 0.001f, kMaxSeconds);
    v.steps.clear();
    for (size_t i = 2; i < line.words.size(); ++i) v.steps.push_back(Number(line, i, -48, 48));
  } else if (key == "vibrato") {
    ExpectWords(line, 3, 4);
    v.vibratoRate = Number(line, 1, 0, 50);
    v.vibratoDepth = Number(line, 2, 0, 12);
    v.vibratoDelay = OptionalNumber(line, 3, 0, kMaxSeconds, 0);
  } else if (key == "tremolo") {
    ExpectWords(line, 3, 3);
    v.tremoloRate = Number(line, 1, 0, 50);
    v.tremoloDepth = Number(line, 2, 0, 1);
  } else if (key == "lowpass" || key == "highpass") {
    // "lowpass 2000" or "lowpass 2000 -> 300": a cutoff, optionally gliding over the note.
    if (line.words.size() != 2 && !(line.words.size() == 4 && line.words[2] == "->"))
      Fail(line, "write '" + key + " HZ' or '" + key + " HZ -> HZ'");
    float from = Frequency(line, 1);
    float to = line.words.size() == 4 ? Frequency(line, 3) : from;
    (key == "lowpass" ? v.lowpassFrom : v.highpassFrom) = from;
    (key == "lowpass" ? v.lowpassTo : v.highpassTo) = to;
  } else if (key == "resonance") {
    ExpectWords(line, 2, 2);
    v.resonance = Number(line, 1, 0, 0.95f);
  } else if (key == "detune") {
    ExpectWords(line, 2, 2);
    v.detuneCents = Number(line, 1, 0, 100);
  } else if (key == "fm") {
    ExpectWords(line, 3, 4);
    if (v.wave != Wave::Sine) Fail(line, "fm works on the sine wave only (set 'wave sine' first)");
    v.fmRatio = Number(line, 1, 0.01f, 16);
    v.fmIndex = Number(line, 2, 0, 20);
    v.fmDecay = OptionalNumber(line, 3, 0.001f, kMaxSeconds, 0);
  } else if (key == "echo") {
    ExpectWords(line, 3, 3);
    v.echoDelay = Number(line, 1, 0.001f, 8);
    v.echoFeedback = Number(line, 2, 0, 0.9f);
  } else {
    return false;
  }
  return true;
}

void SourceParser::LayerSetting(const Line& line) {
  if (VoiceSetting(line, layer_->voice)) return;
  const std::string& key = line.words[0];
  if (key == "start") {
    ExpectWords(line, 2, 2);
    layer_->start = Number(line, 1, 0, kMaxSeconds);
  } else if (key == "length") {
    ExpectWords(line, 2, 2);
    layer_->length = Number(line, 1, 0.001f, kMaxSeconds);
  } else if (key == "freq" || key == "note") {
    // "freq 300", "freq 300 -> 900 [SECONDS] [CURVE]", or "note C5 [-> G5 ...]".
    if (line.words.size() != 2 && (line.words.size() < 4 || line.words.size() > 6 || line.words[2] != "->"))
      Fail(line, "write '" + key + " FROM' or '" + key + " FROM -> TO [SECONDS] [lin|fast|slow]'");
    auto pitch = [&](size_t i) {
      if (key == "freq") return Frequency(line, i);
      auto midi = MidiFromName(line.words[i]);
      if (!midi) Fail(line, "'" + line.words[i] + "' is not a note name such as C5 or F#4");
      return MidiToHertz(static_cast<float>(*midi));
    };
    layer_->frequency = pitch(1);
    if (line.words.size() >= 4) {
      // An octave doubles the frequency, so the distance is 12 times the base-2 logarithm of the
      // ratio: 300 -> 900 is a ratio of 3, about 19.02 semitones. 'slide' sets the same fields, so
      // the later of the two lines decides distance and time.
      layer_->voice.slideSemitones = 12.f * std::log2(pitch(3) / layer_->frequency);
      layer_->voice.slideSeconds = OptionalNumber(line, 4, 0.001f, kMaxSeconds, -1);
      if (line.words.size() == 6) layer_->voice.slideCurve = CurveWord(line, 5);
    }
  } else if (key == "repeat") {
    ExpectWords(line, 3, 3);
    layer_->repeatCount = static_cast<int>(Number(line, 1, 1, 64));
    layer_->repeatEvery = Number(line, 2, 0.001f, kMaxSeconds);
  } else {
    Fail(line, "unknown layer setting '" + key + "'");
  }
}

void SourceParser::InstrumentSetting(const Line& line) {
  if (VoiceSetting(line, instrument_->voice)) return;
  const std::string& key = line.words[0];
  ExpectWords(line, 2, 2);
  if (key == "gate") {
    instrument_->gate = Number(line, 1, 0.01f, 1);
  } else if (key == "pan") {
    instrument_->pan = Number(line, 1, -1, 1);
  } else if (key == "freq") {
    instrument_->frequency = Frequency(line, 1);
  } else if (key == "note") {
    auto midi = MidiFromName(line.words[1]);
    if (!midi) Fail(line, "'" + line.words[1] + "' is not a note name such as C2");
    instrument_->frequency = MidiToHertz(static_cast<float>(*midi));
  } else {
    Fail(line, "unknown instrument setting '" + key + "'");
  }
}

// Appends one note per word, so a pattern or track may spread over several lines. 'len' changes
// the default length for the notes after it and adds none itself.
void SourceParser::NoteLine(const Line& line, std::vector<Note>& into) {
  if (line.words[0] == "len") {
    ExpectWords(line, 2, 2);
    auto beats = ParseBeats(line.words[1]);
    if (!beats) Fail(line, "length '" + line.words[1] + "' is not a positive number of beats");
    defaultBeats_ = *beats;
    return;
  }
  for (const auto& token : line.words) {
    try {
      into.push_back(ParseNoteToken(token, defaultBeats_));
    } catch (const std::invalid_argument& e) {
      Fail(line, "note '" + token + "': " + e.what());
    }
  }
}

// "play NAME", "play NAME+5" (transposed up 5 semitones), "play NAME-12*2" (down an
// octave, twice).
void SourceParser::PlayPatterns(const Line& line, std::vector<Note>& into) {
  ExpectWords(line, 2, 64);
  for (size_t i = 1; i < line.words.size(); ++i) {
    std::string ref = line.words[i];
    int times = 1, shift = 0;
    // The count is cut off before the transposition is looked for: 'riff-12*2' gives times 2 and
    // leaves 'riff-12', which then gives shift -12 and the name 'riff'.
    if (size_t star = ref.find('*'); star != std::string::npos) {
      try {
        times = std::stoi(ref.substr(star + 1));
      } catch (const std::exception&) {
        // Zero fails the range check below, so an unreadable count and one out of range share a
        // message.
        times = 0;
      }
      if (times < 1 || times > 64) Fail(line, "'" + ref + "': the repeat count after '*' must be 1..64");
      ref.resize(star);
    }
    // The sign stays with the digits, so stoi reads '+5' as 5 and '-12' as -12. The name ends at
    // the first sign, so a pattern to be played has neither character in its name.
    if (size_t sign = ref.find_first_of("+-"); sign != std::string::npos) {
      try {
        shift = std::stoi(ref.substr(sign));
      } catch (const std::exception&) {
        Fail(line, "'" + line.words[i] + "': a transposition is a whole number of semitones");
      }
      ref.resize(sign);
    }
    auto found = source_.patterns.find(ref);
    if (found == source_.patterns.end()) Fail(line, "pattern '" + ref + "' is not defined above");
    // Each note is copied before it is shifted, so the pattern keeps its own pitches for the next
    // play. A rest has no pitches and passes unchanged.
    for (int t = 0; t < times; ++t)
      for (Note note : found->second) {
        for (int& p : note.pitches) p += shift;
        into.push_back(note);
      }
  }
}

void SourceParser::Finish() {
  Line end{0, {}};
  if (!source_.isMusic && source_.layers.empty()) Fail(end, "an effect needs at least one layer");
  if (!source_.isMusic) return;
  if (source_.tracks.empty()) Fail(end, "a music source needs at least one track");
  for (const auto& track : source_.tracks) CheckTrackLength(track);
}

// Every track must fill the loop: with a meter of 4 and 4 bars, 16 beats. An empty track fails
// too, as the loop is at least one beat long.
void SourceParser::CheckTrackLength(const Track& track) const {
  double beats = 0;
  for (const auto& note : track.notes) beats += note.beats;
  // Lengths such as a third of a beat are not exact in binary, so the sum may miss by up to a
  // thousandth of a beat.
  if (std::fabs(beats - source_.LoopBeats()) > 1e-3) {
    std::ostringstream message;
    message << "track '" << track.instrument << "' lasts " << beats << " beats; the loop (" << source_.bars
            << " bars of " << source_.meter << ") is " << source_.LoopBeats();
    throw SourceError(source_.path, track.line, message.str());
  }
}

// Accepts the word only if stof used all of it, so '12abc' is refused. The finite test is needed
// because stof also reads 'nan' and 'inf', and a nan would slip past both range comparisons. The
// bounds are inclusive.
float SourceParser::Number(const Line& line, size_t index, float lo, float hi) const {
  const std::string& word = line.words[index];
  size_t used = 0;
  float value = 0;
  try {
    value = std::stof(word, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used == 0 || used != word.size() || !std::isfinite(value)) Fail(line, "'" + word + "' is not a number");
  if (value < lo || value > hi) {
    std::ostringstream message;
    message << line.words[0] << ": " << word << " is outside " << lo << ".." << hi;
    Fail(line, message.str());
  }
  return value;
}

// An absent word skips the range check, which lets a fallback such as -1 lie outside lo..hi.
float SourceParser::OptionalNumber(const Line& line, size_t index, float lo, float hi, float fallback) const {
  return index < line.words.size() ? Number(line, index, lo, hi) : fallback;
}

Curve SourceParser::CurveWord(const Line& line, size_t index) const {
  auto curve = CurveNamed(line.words[index]);
  if (!curve) Fail(line, "unknown curve '" + line.words[index] + "' (lin, fast, slow)");
  return *curve;
}

float SourceParser::Frequency(const Line& line, size_t index) const { return Number(line, index, 1, kMaxHertz); }

// Both limits count the keyword, while the message counts values: 'env' with two numbers is 3
// words against 5, reported as 4 values expected, got 2.
void SourceParser::ExpectWords(const Line& line, size_t least, size_t most) const {
  size_t n = line.words.size();
  if (n >= least && n <= most) return;
  std::ostringstream message;
  message << "'" << line.words[0] << "' takes ";
  if (least == most) message << least - 1 << " value" << (least == 2 ? "" : "s");
  else message << least - 1 << " to " << most - 1 << " values";
  message << ", got " << n - 1;
  Fail(line, message.str());
}

void SourceParser::Fail(const Line& line, const std::string& message) const {
  throw SourceError(source_.path, line.number, message);
}

}  // namespace synth
