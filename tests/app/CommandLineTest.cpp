/*
 * Checks that the command line parser fills the right Options field for each option given, and
 * that a rejected line returns nothing and explains itself in the error string.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/app/CommandLine.h"

namespace {

// The parser takes main's arguments, so the program name goes in front as the first entry; without
// it the first real option would stand in that place.
std::optional<lp::Options> Parse(std::vector<const char*> args, std::string* error) {
  args.insert(args.begin(), "leapling");
  return lp::CommandLine::Parse(static_cast<int>(args.size()), args.data(), error);
}

TEST(CommandLineTest, ReadsEveryOption) {
  std::string error;
  auto o = Parse({"--level", "7", "--headless", "--frames", "120", "--until-end", "--input", "in.txt", "--record",
                  "out.txt", "--report", "-", "--screenshot", "s.png", "--seed", "42", "--data-dir", "/tmp/d",
                  "--fullscreen"},
                 &error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->level, 7);
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->frames, 120);
  EXPECT_TRUE(o->untilEnd);
  EXPECT_EQ(o->inputScript, "in.txt");
  EXPECT_EQ(o->recordFile, "out.txt");
  EXPECT_EQ(o->reportFile, "-");
  EXPECT_EQ(o->screenshotFile, "s.png");
  EXPECT_EQ(o->seed, 42u);
  EXPECT_EQ(o->dataDir, "/tmp/d");
  EXPECT_TRUE(o->fullscreen);
}

TEST(CommandLineTest, RejectsMistakesWithAReason) {
  struct Case {
    std::vector<const char*> args;
    const char* reason;
  };
  const Case cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "ten"}, "bad value 'ten' for --frames"},
      {{"--frames", "-3"}, "bad value '-3' for --frames"},
      {{"--level", "0"}, "bad value '0' for --level"},
      {{"--seed", "12x"}, "bad value '12x' for --seed"},
      {{"--scene", "0A", "--level", "3"}, "exclude each other"},
      {{"stray"}, "unknown option 'stray'"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(Parse(c.args, &error)) << c.reason;
    // The reason only has to occur somewhere in the message, so wording around it may change
    // freely.
    EXPECT_NE(error.find(c.reason), std::string::npos) << "got: " << error;
  }
}

}  // namespace
