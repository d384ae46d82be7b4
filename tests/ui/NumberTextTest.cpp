/*
 * Checks the text a NumberText makes of its value, first through Format alone on a table of cases,
 * then in a stepped world where a method is called by name and the label is read before and after
 * the step.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "InterfaceTest.h"
#include "platform/ui/NumberText.h"
#include "platform/ui/Text.h"

namespace lp::testing {
namespace {

struct FormatCase {
  int value, minDigits;
  const char* prefix;
  const char* shown;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it must stay in FormatCase's
// namespace; a failing case then shows its expected text.
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.shown; }

class NumberFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(NumberFormatTest, PadsWithZerosToTheMinimumDigits) {
  NumberText number;
  number.value = GetParam().value;
  number.minDigits = GetParam().minDigits;
  number.prefix = GetParam().prefix;
  EXPECT_EQ(number.Format(), GetParam().shown);
}

// The minimum counts digits without sign or prefix, so -7 at 2 gives "-07"; a longer number is not
// cut.
INSTANTIATE_TEST_SUITE_P(Values, NumberFormatTest,
                         ::testing::Values(FormatCase{7, 3, "", "007"}, FormatCase{250, 6, "", "000250"},
                                           FormatCase{1234567, 6, "", "1234567"}, FormatCase{0, 1, "x", "x0"},
                                           FormatCase{-7, 2, "", "-07"}, FormatCase{12, 4, "Gems ", "Gems 0012"}));

TEST_F(InterfaceTest, ANumberRaisedByNameShowsOnItsLabelAtTheEndOfTheFrame) {
  GameObject* g = AddElement("Coins", nullptr, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {200, 50});
  auto* label = g->AddComponent<Text>();
  auto* number = world_->CreateObject("Counter")->AddComponent<NumberText>();
  number->label = label;
  number->minDigits = 3;
  world_->Step(1.f / 60.f);
  EXPECT_EQ(label->text, "000");
  // Two calls of 5 inside one frame leave the label as it was; the next step writes their sum.
  MethodCall add{number->gameObject(), "Add", 5};
  ASSERT_TRUE(add.Invoke());
  ASSERT_TRUE(add.Invoke());
  EXPECT_EQ(label->text, "000");
  world_->Step(1.f / 60.f);
  EXPECT_EQ(label->text, "010");
}

}  // namespace
}  // namespace lp::testing
