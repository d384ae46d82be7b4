/*
 * Turns argv into Options by looking up each argument in one of two tables: flags, which set a
 * bool, and valued options, whose setter checks and stores the argument that follows. Parsing
 * stops at the first mistake, with the error text filled in and no Options returned. The rule that
 * spans several options, a single choice of start, is checked once all arguments are read.
 */
#include "platform/app/CommandLine.h"

#include <charconv>
#include <cstring>
#include <functional>
#include <map>

namespace lp {

namespace {
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  // The whole text has to be a number that fits T: "12x", an empty text and an out-of-range value
  // all fail, and so does "-1" for an unsigned type.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}
}  // namespace

// Written by hand apart from the tables in Parse, so a new option has to be added in both places.
const char* CommandLine::Usage() {
  return "usage: leapling [--scene NAME | --level N | --map FILE] [--headless] [--frames N] [--until-end]\n"
         "                [--input FILE] [--record FILE] [--report FILE|-] [--screenshot FILE]\n"
         "                [--seed N] [--data-dir DIR] [--fullscreen]\n"
         "\n"
         "  --scene NAME       start in the scene NAME (default: the first of the build order)\n"
         "  --level N          start level N\n"
         "  --map FILE         play the map FILE in the level shell\n"
         "  --headless         no window and no sound device; frames of exactly 1/60 s\n"
         "  --frames N         stop after N frames\n"
         "  --until-end        stop when the level is lost or won\n"
         "  --input FILE       play the input script FILE\n"
         "  --record FILE      write the input of this run as an input script\n"
         "  --report FILE|-    write a JSON report at exit (- for standard output)\n"
         "  --screenshot FILE  write a PNG of the last frame at exit\n"
         "  --seed N           seed of the random source\n"
         "  --data-dir DIR     keep saves, screenshots and analytics in DIR\n"
         "  --fullscreen       start in full screen (F11 or Alt+Enter toggles)\n";
}

std::optional<Options> CommandLine::Parse(int argc, const char* const* argv, std::string* error) {
  Options o;
  using Setter = std::function<bool(const std::string&)>;
  // The setters return false to refuse a value. In the numeric ones the assignment sits behind the
  // checks, with the comma giving true: "--level 0" is refused, while "--frames 0" is accepted.
  // Both tables refer to the local o, so they must not outlive this call.
  const std::map<std::string, Setter> valued = {
      {"--scene", [&](const std::string& v) { o.scene = v; return !v.empty(); }},
      {"--level", [&](const std::string& v) { int n; return ParseNumber(v, n) && n > 0 && (o.level = n, true); }},
      {"--map", [&](const std::string& v) { o.map = v; return !v.empty(); }},
      {"--frames", [&](const std::string& v) { long n; return ParseNumber(v, n) && n >= 0 && (o.frames = n, true); }},
      {"--input", [&](const std::string& v) { o.inputScript = v; return !v.empty(); }},
      {"--record", [&](const std::string& v) { o.recordFile = v; return !v.empty(); }},
      {"--report", [&](const std::string& v) { o.reportFile = v; return !v.empty(); }},
      {"--screenshot", [&](const std::string& v) { o.screenshotFile = v; return !v.empty(); }},
      {"--seed", [&](const std::string& v) { unsigned long n; return ParseNumber(v, n) && (o.seed = n, true); }},
      {"--data-dir", [&](const std::string& v) { o.dataDir = v; return !v.empty(); }},
  };
  const std::map<std::string, bool*> flags = {
      {"--headless", &o.headless}, {"--until-end", &o.untilEnd}, {"--fullscreen", &o.fullscreen},
      {"--help", &o.help},         {"-h", &o.help},
  };
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (auto f = flags.find(arg); f != flags.end()) {
      *f->second = true;
      continue;
    }
    auto v = valued.find(arg);
    if (v == valued.end()) {
      *error = "unknown option '" + arg + "'";
      return std::nullopt;
    }
    if (i + 1 >= argc) {
      *error = arg + " needs a value";
      return std::nullopt;
    }
    // The next argument is taken as the value whatever it looks like, so "--scene --headless" asks
    // for a scene named "--headless". When an option is repeated, the last value stays.
    std::string value = argv[++i];
    if (!v->second(value)) {
      *error = "bad value '" + value + "' for " + arg;
      return std::nullopt;
    }
  }
  // Counts which options are set, not how often they were given, so a repeated --scene still
  // counts as one.
  int starts = (o.scene ? 1 : 0) + (o.level ? 1 : 0) + (o.map ? 1 : 0);
  if (starts > 1) {
    *error = "--scene, --level and --map exclude each other";
    return std::nullopt;
  }
  return o;
}

}  // namespace lp
