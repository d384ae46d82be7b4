/*
 * Turns the argument list into a SheetOptions, starting from the defaults in the struct. Options
 * that take a value are looked up in a table of setters, which both check the value and store it,
 * and whatever does not start with "--" is collected as an input. Arguments are handled from left
 * to right, so a later option overrides an earlier one. The first mistake ends the parsing, and no
 * half-filled options are returned.
 */
#include "tools/spritesheet/SheetOptions.h"

#include <cstdlib>
#include <functional>
#include <map>

namespace spritesheet {

namespace {

// Accepts whole numbers from 1 to 100000 and leaves `value` alone otherwise.
bool ParsePositive(const std::string& text, int* value) {
  char* end = nullptr;
  const long number = std::strtol(text.c_str(), &end, 10);
  // Trailing text such as "12px" leaves `end` before the terminator and is refused. strtol clamps
  // a number too long for it to the limits of long, which the range check then refuses.
  if (text.empty() || *end != '\0' || number < 1 || number > 100000) return false;
  *value = static_cast<int>(number);
  return true;
}

bool ParseBackdrop(const std::string& text, std::optional<Rgba>* backdrop) {
  if (text == "checker") {
    // An empty backdrop stands for the checkerboard.
    backdrop->reset();
    return true;
  }
  if (text.size() != 7 || text[0] != '#') return false;
  char* end = nullptr;
  // Reads the six digits as one number, from which the casts keep the low byte of each shift:
  // "#ff8000" gives 255, 128 and 0, with full alpha.
  const unsigned long rgb = std::strtoul(text.c_str() + 1, &end, 16);
  if (*end != '\0') return false;
  *backdrop = Rgba{static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb), 255};
  return true;
}

}  // namespace

std::optional<SheetOptions> SheetOptions::Parse(const std::vector<std::string>& args, std::string* error) {
  SheetOptions options;
  using Setter = std::function<bool(const std::string&)>;
  // The setters hold references to the local `options`, so the table must not outlive this call.
  const std::map<std::string, Setter> valued = {
      {"--out", [&](const std::string& v) { options.outPath = v; return !v.empty(); }},
      {"--root", [&](const std::string& v) { options.root = v; return !v.empty(); }},
      {"--scene", [&](const std::string& v) { options.scenePath = v; return !v.empty(); }},
      {"--tile-px", [&](const std::string& v) { return ParsePositive(v, &options.tilePx); }},
      {"--cell", [&](const std::string& v) {
         // Sets both sides, so a --cell placed after --cell-width undoes it, while one placed
         // before gives a default that --cell-width can change.
         return ParsePositive(v, &options.layout.cellWidth) && ParsePositive(v, &options.layout.cellHeight);
       }},
      {"--cell-width", [&](const std::string& v) { return ParsePositive(v, &options.layout.cellWidth); }},
      {"--cell-height", [&](const std::string& v) { return ParsePositive(v, &options.layout.cellHeight); }},
      {"--columns", [&](const std::string& v) { return ParsePositive(v, &options.layout.columns); }},
      {"--repeat-x", [&](const std::string& v) { return ParsePositive(v, &options.layout.repeatX); }},
      {"--backdrop", [&](const std::string& v) { return ParseBackdrop(v, &options.layout.backdrop); }},
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--strict") {
      options.strict = true;
    } else if (valued.count(arg)) {
      // The bounds test comes first, so an option at the very end is reported instead of reading
      // past the list. The next argument is taken as the value even if it starts with "--".
      if (i + 1 >= args.size() || !valued.at(arg)(args[i + 1])) {
        if (error) *error = arg + " needs a valid value";
        return std::nullopt;
      }
      // Steps over the value, which would otherwise be read as an input.
      ++i;
    } else if (arg.rfind("--", 0) == 0) {
      if (error) *error = "unknown option " + arg;
      return std::nullopt;
    } else {
      options.inputs.push_back(arg);
    }
  }
  // Checked after the loop because inputs and the scene may come anywhere among the options.
  if (options.inputs.empty() && options.scenePath.empty()) {
    if (error) *error = "no SVG files or folders given";
    return std::nullopt;
  }
  return options;
}

std::string SheetOptions::Usage() {
  // The defaults are written out by hand here and must be kept in step with the initial values in
  // SheetOptions and SheetLayout.
  return "usage: spritesheet [options] FILE_OR_FOLDER...\n"
         "       spritesheet [--out PATH] [--root DIR] [--tile-px N] --scene FILE\n"
         "  --out PATH          contact sheet to write (default spritesheet.png)\n"
         "  --root DIR          names are paths below DIR (default assets/sprites)\n"
         "  --tile-px N         pixels per tile of 64 units (default 128)\n"
         "  --cell N            cell size in pixels (default 192); also --cell-width, --cell-height\n"
         "  --columns N         cells per row (default 6)\n"
         "  --repeat-x N        draw N copies side by side, to see a strip's seam\n"
         "  --backdrop C        checker (default) or a colour #rrggbb\n"
         "  --scene FILE        draw a small scene of sprites laid on a grid (see docs/art.md)\n"
         "  --strict            exit with 1 when any sprite has a problem\n";
}

}  // namespace spritesheet
