// Background strips must join themselves when laid end to end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/spritesheet/SeamCheck.h"

namespace {

using spritesheet::SeamCheck;
using spritesheet::SvgDocument;

// Wraps the shapes in a 320 by 180 canvas; the positions in the cases below are chosen for that
// width.
SvgDocument Strip(const std::string& body) {
  std::string error;
  auto document = SvgDocument::FromText(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"320\" height=\"180\" viewBox=\"0 0 320 180\">" + body +
          "</svg>",
      &error);
  EXPECT_TRUE(document) << error;
  return *document;
}

// One background strip: a description for failure messages, its shapes, and whether its ends
// should meet.
struct StripCase {
  std::string what;
  std::string body;
  bool seamless;
};

TEST(SeamCheck, FindsShapesCutOffAtOneEdgeOnly) {
  // The hill reaches from 40 to 280 and so touches neither edge.
  const std::string hill = "<ellipse cx=\"160\" cy=\"180\" rx=\"120\" ry=\"60\" fill=\"#3fa04a\"/>";
  // This cloud spans 280 to 340, so its last 20 units are cut off at 320.
  const std::string cloudAtRight = "<circle cx=\"310\" cy=\"60\" r=\"30\" fill=\"#ffffff\"/>";
  // The same cloud moved left by the strip's width, 310 - 320 = -10. It shows from 0 to 20,
  // exactly the part missing at the right, so either cloud alone leaves a seam and both together
  // leave none.
  const std::string cloudCopyAtLeft = "<circle cx=\"-10\" cy=\"60\" r=\"30\" fill=\"#ffffff\"/>";
  // The two gradients differ only in direction. Running downwards, both edges have equal colours
  // at every height; running sideways, white at the right end meets black at the left.
  const std::vector<StripCase> cases = {
      {"a gradient sky from edge to edge",
       "<defs><linearGradient id=\"s\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"180\">"
       "<stop offset=\"0\" stop-color=\"#4fb2f2\"/><stop offset=\"1\" stop-color=\"#d9f2ff\"/></linearGradient></defs>"
       "<rect width=\"320\" height=\"180\" fill=\"url(#s)\"/>",
       true},
      {"a hill in the middle", hill, true},
      {"a cloud cut by the right edge", hill + cloudAtRight, false},
      {"a cloud cut by the left edge", hill + cloudCopyAtLeft, false},
      {"a cloud drawn on both edges", hill + cloudAtRight + cloudCopyAtLeft, true},
      {"a gradient running left to right",
       "<defs><linearGradient id=\"h\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"0\" x2=\"320\" y2=\"0\">"
       "<stop offset=\"0\" stop-color=\"#000000\"/><stop offset=\"1\" stop-color=\"#ffffff\"/></linearGradient></defs>"
       "<rect width=\"320\" height=\"180\" fill=\"url(#h)\"/>",
       false},
  };
  for (const StripCase& c : cases) {
    std::string error;
    const auto report = SeamCheck::Measure(Strip(c.body), 320, &error);
    ASSERT_TRUE(report) << c.what << ": " << error;
    EXPECT_EQ(report->Seamless(), c.seamless)
        << c.what << ": " << report->acrossSeam << " across, " << report->besideSeam << " beside";
  }
}

TEST(SeamCheck, AppliesToBackgroundStripsOnly) {
  // The leading folder decides: a name that merely ends in "bg" is not a background strip.
  EXPECT_TRUE(SeamCheck::AppliesTo("bg/green/far"));
  EXPECT_FALSE(SeamCheck::AppliesTo("tiles/green/bg"));
  EXPECT_FALSE(SeamCheck::AppliesTo("hero/idle"));
}

}  // namespace
