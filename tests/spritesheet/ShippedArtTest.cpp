// Every sprite the game ships must come through its SVG reader as drawn: nothing it leaves
// out, something painted, and background strips that join themselves without a seam.
#include <gtest/gtest.h>

#include <string>

#include "tools/spritesheet/SpriteInspector.h"

namespace {

using spritesheet::SpriteInspector;

TEST(ShippedArt, EverySpriteDrawsCleanly) {
  const std::string root = std::string(LEAPLING_SOURCE_DIR) + "/assets/sprites";
  const auto files = SpriteInspector::CollectFiles({root});
  ASSERT_FALSE(files.empty()) << "no sprites under " << root;
  const SpriteInspector inspector(64, 256, 256);
  for (const std::string& file : files) {
    const auto inspection = inspector.Inspect(file, SpriteInspector::NameFor(file, root));
    for (const std::string& problem : inspection.problems) ADD_FAILURE() << inspection.entry.name << ": " << problem;
  }
}

TEST(ShippedArt, SpriteNamesArePathsBelowTheRootWithoutExtension) {
  const std::string root = std::string(LEAPLING_SOURCE_DIR) + "/assets/sprites";
  EXPECT_EQ(SpriteInspector::NameFor(root + "/hero/idle.svg", root), "hero/idle");
  EXPECT_EQ(SpriteInspector::NameFor(root + "/../sprites/bg/green/far.svg", root), "bg/green/far");
  EXPECT_EQ(SpriteInspector::NameFor("/elsewhere/coin.svg", root), "coin");
}

}  // namespace
