/*
 * Checks that SvgSize::Parse gets a picture's size from its SVG text, or nothing when the text
 * gives no usable size.
 */
#include <gtest/gtest.h>

#include "platform/data/SvgSize.h"

namespace {

TEST(SvgSize, ReadsTheViewBoxElseTheRootSize) {
  struct Case {
    const char* svg;
    std::optional<lp::Vector2> size;
  };
  // The first case has both, and the viewBox wins over width and height. Percentages are no size
  // in pixels, so they yield nullopt.
  const Case cases[] = {
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="128" viewBox="0 0 32 32">)", lp::Vector2{32, 32}},
      {R"(<?xml version="1.0"?><svg width="1280px" height='720px'>)", lp::Vector2{1280, 720}},
      {R"(<svg viewBox="0 0 1280 720"><rect width="5" height="5"/></svg>)", lp::Vector2{1280, 720}},
      {R"(<svg viewBox="-10,-10,20,40">)", lp::Vector2{20, 40}},
      {R"(<svg width="100%" height="100%">)", std::nullopt},
      {R"(<html>not a picture</html>)", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(lp::SvgSize::Parse(c.svg), c.size) << c.svg;
}

}  // namespace
