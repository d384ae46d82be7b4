// The checks that stand between an artist's SVG and what the game's reader draws.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/spritesheet/SvgDocument.h"
#include "tools/spritesheet/SvgLint.h"

namespace {

using spritesheet::SvgDocument;
using spritesheet::SvgLint;

// The first argument goes inside the opening tag and the second between the tags, so a test can
// vary either one alone.
std::string Svg(const std::string& rootAttributes, const std::string& body = "") {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" " + rootAttributes + ">" + body + "</svg>";
}

// For an invalid case the sizes are placeholders that are never compared.
struct ViewBoxCase {
  std::string attributes;
  bool valid;
  double width;
  double height;
};

TEST(SvgDocument, ReadsTheRootViewBoxOrSaysWhyNot) {
  // Either quote, commas or spaces, and stray blanks are accepted. In the third row the origin is
  // 10 20 and the width is still 1280, so the last two numbers are sizes and not the far corner.
  // Refused are an attribute that only ends in viewBox, too few numbers, a zero size and a word.
  const std::vector<ViewBoxCase> cases = {
      {"viewBox=\"0 0 64 64\"", true, 64, 64},
      {"width=\"64\" viewBox='0,0,64,128'", true, 64, 128},
      {"viewBox=\" 10  20 1280 720 \"", true, 1280, 720},
      {"data-viewBox=\"0 0 64 64\"", false, 0, 0},
      {"width=\"64\" height=\"64\"", false, 0, 0},
      {"viewBox=\"0 0 64\"", false, 0, 0},
      {"viewBox=\"0 0 0 64\"", false, 0, 0},
      {"viewBox=\"0 0 sixty 64\"", false, 0, 0},
  };
  for (const ViewBoxCase& c : cases) {
    std::string error;
    const auto document = SvgDocument::FromText(Svg(c.attributes), &error);
    // This has to stop the test on a mismatch, because the valid branch reads the document.
    ASSERT_EQ(document.has_value(), c.valid) << c.attributes << ": " << error;
    if (c.valid) {
      EXPECT_EQ(document->Box().width, c.width) << c.attributes;
      EXPECT_EQ(document->Box().height, c.height) << c.attributes;
    } else {
      EXPECT_NE(error.find("viewBox"), std::string::npos) << c.attributes;
    }
  }
}

TEST(SvgDocument, AViewBoxOnAnInnerElementDoesNotCount) {
  std::string error;
  // The inner viewBox is well formed, so it would be accepted if the search went past the root
  // tag.
  EXPECT_FALSE(SvgDocument::FromText(Svg("width=\"64\"", "<symbol viewBox=\"0 0 8 8\"/>"), &error));
}

TEST(SvgDocument, NamesTheFileThatCannotBeRead) {
  std::string error;
  EXPECT_FALSE(SvgDocument::Load("/nonexistent/hero.svg", &error));
  EXPECT_NE(error.find("/nonexistent/hero.svg"), std::string::npos);
}

struct LintCase {
  std::string body;
  std::string expectedProblem;  // empty: the body is clean
};

TEST(SvgLint, ReportsWhatTheReaderLeavesOut) {
  // SVG gradients default to objectBoundingBox, so leaving out gradientUnits is reported just like
  // writing that value; userSpaceOnUse passes. In the last row textPath checks that element names
  // are compared whole, since it begins with the reported name "text".
  const std::vector<LintCase> cases = {
      {"<filter id=\"f\"><feGaussianBlur stdDeviation=\"2\"/></filter>", "<filter>"},
      {"<mask id=\"m\"/>", "<mask>"},
      {"<clipPath id=\"c\"><rect width=\"4\" height=\"4\"/></clipPath>", "<clipPath>"},
      {"<text x=\"2\" y=\"10\">Hi</text>", "<text>"},
      {"<use href=\"#a\"/>", "<use>"},
      {"<style>.a{fill:red}</style>", "<style>"},
      {"<rect class=\"a\" width=\"4\" height=\"4\"/>", "'class'"},
      {"<rect clip-path=\"inset(1px)\" width=\"4\" height=\"4\"/>", "'clip-path'"},
      {"<rect fill=\"rgba(0,0,0,0.5)\" width=\"4\" height=\"4\"/>", "rgba()"},
      {"<linearGradient id=\"g\"><stop offset=\"0\"/></linearGradient><rect fill=\"url(#g)\"/>", "'g' needs"},
      {"<radialGradient id=\"r\" gradientUnits=\"objectBoundingBox\"/><rect fill=\"url(#r)\"/>", "'r' needs"},
      {"<rect fill=\"url(#missing)\" width=\"4\" height=\"4\"/>", "url(#missing)"},
      {"<linearGradient id=\"g\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" x2=\"0\" y1=\"0\" y2=\"64\">"
       "<stop offset=\"0\" stop-color=\"#ffffff\"/></linearGradient>"
       "<rect fill=\"url(#g)\" fill-opacity=\"0.5\" width=\"64\" height=\"64\"/>",
       ""},
      {"<g transform=\"rotate(10 32 32)\"><path d=\"M0 0 L10 10\" stroke=\"#000000\" stroke-width=\"3\"/>"
       "<textPath/></g><stop offset=\"0\"/>",
       ""},
  };
  for (const LintCase& c : cases) {
    const std::vector<std::string> problems = SvgLint::Check(Svg("viewBox=\"0 0 64 64\"", c.body));
    if (c.expectedProblem.empty()) {
      EXPECT_TRUE(problems.empty()) << c.body << ": " << (problems.empty() ? "" : problems[0]);
      continue;
    }
    // Exactly one problem is expected, so harmless neighbours, such as the rect inside clipPath,
    // must not add their own. It also makes problems[0] valid below.
    ASSERT_EQ(problems.size(), 1u) << c.body;
    EXPECT_NE(problems[0].find(c.expectedProblem), std::string::npos) << problems[0];
  }
}

TEST(SvgLint, ReportsEachMissingReferenceOnce) {
  // Two elements use the same missing id, one to fill and one to stroke, and still give one
  // report.
  const auto problems = SvgLint::Check(Svg("viewBox=\"0 0 8 8\"", "<rect fill=\"url(#a)\"/><rect stroke=\"url(#a)\"/>"));
  EXPECT_EQ(problems.size(), 1u);
}

}  // namespace
