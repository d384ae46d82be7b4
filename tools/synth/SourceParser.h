/*
 * Declares a parser that lives for one text: the static functions make it, feed it line by line
 * and return the SoundSource it has filled, so no state carries over between calls.
 */
#pragma once
// Reads a sound source file (the format is described in docs/sound.md).
#include <string>
#include <vector>

#include "SoundSource.h"
#include "SourceError.h"

namespace synth {

class SourceParser {
 public:
  // Throws SourceError naming the file and line of the first mistake.
  static SoundSource ParseFile(const std::string& path);
  static SoundSource ParseText(const std::string& text, const std::string& path);

 private:
  enum class Block { Header, Layer, Instrument, Pattern, Track };
  struct Line {
    // Stays 0 for a mistake that belongs to no single line.
    int number = 0;
    std::vector<std::string> words;
  };

  explicit SourceParser(std::string path);
  void Feed(const Line& line);
  void Finish();

  void HeaderSetting(const Line& line);
  void BeginBlock(const Line& line);
  bool VoiceSetting(const Line& line, Voice& voice);
  void LayerSetting(const Line& line);
  void InstrumentSetting(const Line& line);
  void NoteLine(const Line& line, std::vector<Note>& into);
  void PlayPatterns(const Line& line, std::vector<Note>& into);
  void CheckTrackLength(const Track& track) const;

  float Number(const Line& line, size_t index, float lo, float hi) const;
  float OptionalNumber(const Line& line, size_t index, float lo, float hi, float fallback) const;
  float Frequency(const Line& line, size_t index) const;
  Curve CurveWord(const Line& line, size_t index) const;
  void ExpectWords(const Line& line, size_t least, size_t most) const;
  [[noreturn]] void Fail(const Line& line, const std::string& message) const;

  SoundSource source_;
  Block block_ = Block::Header;
  // This pointer and the two below lead into source_ and are null until a block that needs them
  // begins. BeginBlock sets them anew, because growing the vector of layers or tracks can move
  // what they pointed at.
  Layer* layer_ = nullptr;
  Instrument* instrument_ = nullptr;
  std::vector<Note>* notes_ = nullptr;
  float defaultBeats_ = 1;
};

}  // namespace synth
