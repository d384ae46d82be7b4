/*
 * Counts how often a Text label builds its layout while the interface is drawn repeatedly into a
 * RecordingPainter.
 */
#include <gtest/gtest.h>

#include <string>

#include "InterfaceTest.h"
#include "RecordingPainter.h"
#include "platform/ui/Text.h"

namespace lp::testing {
namespace {

TEST_F(InterfaceTest, ALabelLaysItsTextOutAgainOnlyWhenSomethingChanged) {
  GameObject* g = AddElement("Score", nullptr, {0, 1}, {0, 1}, {0, 1}, {20, -20}, {300, 60});
  auto* label = g->AddComponent<Text>();
  label->text = "000000";
  RecordingPainter painter;
  auto frame = [&] { UISystem::Draw(*world_, painter, ScreenMetrics::Current()); };
  frame();
  frame();
  // The size and scale must match what Draw asked for, or this call would itself add a build. The
  // reference is kept, so the later counts are read from the same layout.
  const TextLayout& layout = label->Layout(NodeOf("Score")->rect.size(), 1.f);
  EXPECT_EQ(layout.buildCount(), 1);
  label->text = "000250";
  frame();
  frame();
  EXPECT_EQ(layout.buildCount(), 2);
  label->color = {1, 0, 0, 1};  // a colour animation does not touch the layout
  frame();
  EXPECT_EQ(layout.buildCount(), 2);
  label->fontSize = 40;
  frame();
  EXPECT_EQ(layout.buildCount(), 3);
}

}  // namespace
}  // namespace lp::testing
