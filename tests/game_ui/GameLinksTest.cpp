// The links the buttons open come from one data file, and only web links are taken.
#include "game/services/GameLinks.h"

#include <gtest/gtest.h>

#include "support/TemporaryFolder.h"
#include "platform/core/AssetPaths.h"
#include "platform/core/EngineContext.h"
#include "platform/core/World.h"
#include "platform/services/Device.h"

namespace leapling::testing {
namespace {

// Each test has its own asset root, and the launcher only records the argument vectors and reports
// success, so no browser starts.
class GameLinksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    lp::EngineContext::Reset();
    lp::AssetPaths::SetRoots({root_.path()});
    lp::Device::SetLinkLauncher([this](const std::vector<std::string>& argv) {
      launched_.push_back(argv);
      return true;
    });
  }
  void TearDown() override { lp::EngineContext::Reset(); }
  void WriteLinks(const std::string& text) { root_.Write("scenes/links.json", text); }
  // Turns a refusal into its text. The fallback contains neither the file name nor a message the
  // cases look for, so a load that wrongly succeeds fails both searches.
  std::string LoadError() {
    try {
      GameLinks::Load();
    } catch (const lp::LoadError& e) {
      return e.what();
    }
    return "(no error)";
  }

  lp::testing::TemporaryFolder root_;
  std::vector<std::vector<std::string>> launched_;
};

TEST_F(GameLinksTest, ANamedLinkOpensWithXdgOpenFromAnArgumentVector) {
  // The address holds an ampersand, which a shell would treat specially; it has to arrive whole as
  // the second argument. Open is called without a Load before it, so it reads the file by itself.
  WriteLinks(R"({"links": {"store": "https://example.org/store?id=1&x=2", "site": "http://example.org/"}})");
  EXPECT_TRUE(GameLinks::Open("store"));
  ASSERT_EQ(launched_.size(), 1u);
  EXPECT_EQ(launched_[0], (std::vector<std::string>{"xdg-open", "https://example.org/store?id=1&x=2"}));
  // An unknown name gives false and must not reach the launcher, so the count stays at one.
  EXPECT_FALSE(GameLinks::Open("nowhere"));
  EXPECT_EQ(launched_.size(), 1u);
}

TEST_F(GameLinksTest, AFileWithAnythingButWebLinksIsRefusedWholeNamingIt) {
  // The second case pairs a good site with a bad run: site must not open either. Its literal needs
  // the x delimiter because the script text contains a parenthesis followed by a quote, which
  // would end a plain raw string.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"links": {"store": "file:///etc/passwd"}})", "link \"store\": expected an http or https address"},
      {R"x({"links": {"site": "https://example.org/", "run": "javascript:alert(1)"}})x", "link \"run\""},
      {R"({"links": {"site": "https://exa mple.org/"}})", "link \"site\""},
      {R"({"links": {"site": 3}})", "link \"site\""},
      {R"({"urls": {}})", "expected {\"links\""},
  };
  for (const auto& [text, message] : cases) {
    SCOPED_TRACE(text);
    WriteLinks(text);
    std::string error = LoadError();
    EXPECT_NE(error.find("scenes/links.json"), std::string::npos) << error;
    EXPECT_NE(error.find(message), std::string::npos) << error;
    // The refused file is still on disk, so after the reset Open meets it afresh and has to answer
    // false instead of throwing.
    GameLinks::Reset();
    EXPECT_FALSE(GameLinks::Open("site"));
    EXPECT_FALSE(GameLinks::Open("store"));
  }
  EXPECT_TRUE(launched_.empty());
}

}  // namespace
}  // namespace leapling::testing
