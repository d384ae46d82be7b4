// The size read from an SVG's root element: numbers the pattern lets through but that
// are no numbers, or too large for a float, give no size instead of an exception (which
// escaped from the sprite catalogue and the map loader).
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/data/SvgSize.h"

namespace {

struct SizeCase {
  const char* root;
  std::optional<lp::Vector2> size;
};

TEST(SvgSizeFaultTest, BrokenNumbersGiveNoSizeAndGoodOnesStillRead) {
  const std::string huge(60, '9');
  const SizeCase cases[] = {
      {R"(<svg viewBox="0 0 128 64">)", lp::Vector2{128, 64}},
      {R"(<svg width="32" height="16">)", lp::Vector2{32, 16}},
      {R"(<svg viewBox="0 0 . 64">)", std::nullopt},
      {R"(<svg viewBox="0 0 1.2.3 64">)", std::nullopt},
      {R"(<svg width="." height="16">)", std::nullopt},
      {R"(<svg width="32" height="..">)", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.root);
    std::optional<lp::Vector2> size;
    ASSERT_NO_THROW(size = lp::SvgSize::Parse(c.root));
    ASSERT_EQ(size.has_value(), c.size.has_value());
    if (size) {
      EXPECT_TRUE(lp::Approximately(size->x, c.size->x) && lp::Approximately(size->y, c.size->y));
    }
  }
  for (const std::string& root : {"<svg viewBox=\"0 0 " + huge + " 64\">", "<svg width=\"" + huge + "\" height=\"4\">"}) {
    SCOPED_TRACE(root);
    std::optional<lp::Vector2> size;
    ASSERT_NO_THROW(size = lp::SvgSize::Parse(root));
    EXPECT_FALSE(size.has_value());
  }
}

}  // namespace
