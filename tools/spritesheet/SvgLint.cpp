/*
 * Searches the raw SVG text with regular expressions, without building an element tree. Check
 * passes one list through four independent checks, which append to it, so problems come out
 * grouped by kind: elements, attributes and colours, gradient units, then references. None of the
 * checks changes the text or depends on what another found.
 */
#include "tools/spritesheet/SvgLint.h"

#include <regex>
#include <set>

namespace spritesheet {

namespace {

// Elements the reader skips (with everything inside them).
const char* const kUnsupportedElements[] = {"filter",  "mask",   "clipPath", "text",   "tspan",
                                            "use",     "image",  "pattern",  "style",  "symbol",
                                            "marker",  "foreignObject"};

// Attributes that refer to effects the reader does not have.
const char* const kUnsupportedAttributes[] = {"filter", "mask", "clip-path", "class"};

void CheckElements(const std::string& text, std::vector<std::string>& problems) {
  for (const char* name : kUnsupportedElements) {
    // The character required after the name stops "text" from matching <textPath>. The search
    // stops at the first hit, so ten <use> elements still give one problem.
    const std::regex tag(std::string("<\\s*") + name + "[\\s/>]");
    if (std::regex_search(text, tag)) {
      problems.push_back(std::string("<") + name + "> is not drawn by the game's SVG reader");
    }
  }
}

void CheckAttributes(const std::string& text, std::vector<std::string>& problems) {
  for (const char* name : kUnsupportedAttributes) {
    // The leading whitespace keeps "class" from matching inside a longer name such as data-class.
    const std::regex attribute(std::string("\\s") + name + "\\s*=");
    if (std::regex_search(text, attribute)) {
      problems.push_back(std::string("the attribute '") + name + "' has no effect in the game's SVG reader");
    }
  }
  if (std::regex_search(text, std::regex("(rgba|hsla?)\\s*\\("))) {
    problems.push_back("rgba()/hsl() colours are not read: use #rrggbb with fill-opacity or stroke-opacity");
  }
}

// Reports each gradient separately, by its id where it has one, so two faulty gradients give two
// problems.
void CheckGradientUnits(const std::string& text, std::vector<std::string>& problems) {
  const std::regex gradient("<\\s*(linearGradient|radialGradient)\\b([^>]*)>");
  const std::regex userSpace("gradientUnits\\s*=\\s*[\"']userSpaceOnUse[\"']");
  const std::regex idAttribute("\\bid\\s*=\\s*[\"']([^\"']+)[\"']");
  for (std::sregex_iterator it(text.begin(), text.end(), gradient), end; it != end; ++it) {
    // This copy has to stay a named variable: `id` holds iterators into it, which are read after
    // the search returns.
    const std::string attributes = (*it)[2].str();
    if (std::regex_search(attributes, userSpace)) continue;
    std::smatch id;
    const std::string name = std::regex_search(attributes, id, idAttribute) ? "'" + id[1].str() + "'" : "without id";
    problems.push_back("gradient " + name + " needs gradientUnits=\"userSpaceOnUse\"");
  }
}

// A fill or stroke naming a gradient that is not defined draws nothing at all.
void CheckReferences(const std::string& text, std::vector<std::string>& problems) {
  // All ids are gathered before any reference is looked up, so a gradient may be defined after the
  // shape that uses it. Ids of other elements count as well.
  std::set<std::string> ids;
  const std::regex idAttribute("\\sid\\s*=\\s*[\"']([^\"']+)[\"']");
  for (std::sregex_iterator it(text.begin(), text.end(), idAttribute), end; it != end; ++it) ids.insert((*it)[1]);
  const std::regex reference("url\\(\\s*#([^)\\s]+)\\s*\\)");
  std::set<std::string> reported;
  for (std::sregex_iterator it(text.begin(), text.end(), reference), end; it != end; ++it) {
    const std::string target = (*it)[1];
    // The insert succeeds only the first time a target is seen, so three shapes filled with the
    // same undefined url(#a) give one problem.
    if (ids.count(target) == 0 && reported.insert(target).second) {
      problems.push_back("url(#" + target + ") refers to nothing defined in the file");
    }
  }
}

}  // namespace

std::vector<std::string> SvgLint::Check(const std::string& svgText) {
  std::vector<std::string> problems;
  CheckElements(svgText, problems);
  CheckAttributes(svgText, problems);
  CheckGradientUnits(svgText, problems);
  CheckReferences(svgText, problems);
  return problems;
}

}  // namespace spritesheet
