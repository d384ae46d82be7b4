// Sprites with a coordinate beyond what can be drawn are kept from the SVG reader, which
// crashed the program on a gradient end of 1e39 or more; names and colours that merely
// contain digits are left alone.
#include <gtest/gtest.h>

#include <string>

#include "DataSandbox.h"
#include "platform/data/SvgNumbers.h"
#include "platform/render/SpriteCatalog.h"

namespace {

constexpr const char* kGradientSprite =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64"><defs>
  <linearGradient id="g1e999" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="@">
    <stop offset="0" stop-color="#1e3999"/><stop offset="1" stop-color="#fff"/></linearGradient></defs>
  <rect width="64" height="64" fill="url(#g1e999)"/></svg>)svg";

std::string GradientSprite(const std::string& end) {
  std::string text = kGradientSprite;
  return text.replace(text.find('@'), 1, end);
}

TEST(SvgNumbersTest, OnlyNumbersPastTheLimitAreRefused) {
  const std::pair<const char*, bool> cases[] = {
      {"64", true}, {"-12.5", true}, {"1e-300", true}, {".5e3", true},
      {"1e39", false}, {"1e308", false}, {"-1e31", false}, {"99999999999999999999999999999999", false},
  };
  for (const auto& [end, drawable] : cases) {
    SCOPED_TRACE(end);
    EXPECT_EQ(lp::SvgNumbers::AllWithin(GradientSprite(end)), drawable);
  }
}

TEST(SvgNumbersTest, TheCatalogueDrawsSuchASpriteAsAPlaceholder) {
  lp::robustness::DataSandbox sandbox({});
  sandbox.Create("assets/sprites/robustness/far_gradient.svg", GradientSprite("1e308"));
  sandbox.Create("assets/sprites/robustness/near_gradient.svg", GradientSprite("64"));
  auto& catalog = lp::SpriteCatalog::Instance();
  EXPECT_TRUE(catalog.Info(catalog.Find("robustness/far_gradient")).missing);
  EXPECT_FALSE(catalog.Info(catalog.Find("robustness/near_gradient")).missing);
}

}  // namespace
