#pragma once
// What the sound players leave in the program's report.
#include <nlohmann/json.hpp>

namespace leapling {

class AudioReport {
 public:
  // {effect name: Play calls of the run that played a clip}, every one of the 22 names.
  static nlohmann::json SoundsSection();
  // {"state": the music player's state number, "theme": the current theme's field name
  // or null}; null when no music player lives.
  static nlohmann::json MusicSection();
  // Adds the "sounds" and "music" sections to the report.
  static void AddSections();
};

}  // namespace leapling
