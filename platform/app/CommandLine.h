#pragma once
// The program's command line.
#include <optional>
#include <string>

namespace lp {

struct Options {
  std::optional<std::string> scene;  // --scene NAME
  std::optional<int> level;          // --level N
  std::optional<std::string> map;    // --map FILE
  bool headless = false;
  std::optional<long> frames;        // --frames N: stop after N frames
  bool untilEnd = false;             // --until-end: stop when the game says the level ended
  std::optional<std::string> inputScript;  // --input FILE
  std::optional<std::string> recordFile;   // --record FILE
  std::optional<std::string> reportFile;   // --report FILE, "-" for standard output
  std::optional<std::string> screenshotFile;
  std::optional<unsigned long> seed;
  std::optional<std::string> dataDir;
  bool fullscreen = false;
  bool help = false;
};

class CommandLine {
 public:
  // Parses argv; on a mistake returns nullopt and fills `error` with what is wrong.
  static std::optional<Options> Parse(int argc, const char* const* argv, std::string* error);
  static const char* Usage();
};

}  // namespace lp
