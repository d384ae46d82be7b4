/*
 * Checks that the engine context makes a state object on first request, hands back the same one
 * until a reset, and then destroys them newest first. The probe types record their own destruction
 * in a log that the test lends them. Further tests check that a reset empties the engine's
 * registries and that assertions are compiled in.
 */
#include "platform/core/EngineContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/AssetPaths.h"
#include "platform/core/ComponentRegistry.h"

namespace {

// Points at a vector local to the test and must be set whenever a probe is destroyed.
std::vector<std::string>* destroyed = nullptr;

struct First {
  ~First() { destroyed->push_back("first"); }
  int value = 0;
};
struct Second {
  // Destroyed before First, so it may still reach it.
  ~Second() { destroyed->push_back("second sees first " + std::to_string(lp::EngineContext::Current().Get<First>().value)); }
};

TEST(EngineContextTest, EachKindOfStateIsMadeOnceAndAResetDropsAllOfItLastMadeFirst) {
  std::vector<std::string> log;
  destroyed = &log;
  lp::EngineContext::Current().Get<First>().value = 7;
  lp::EngineContext::Current().Get<Second>();
  EXPECT_EQ(lp::EngineContext::Current().Get<First>().value, 7) << "the same one each time";
  lp::EngineContext::Reset();
  EXPECT_EQ(log, (std::vector<std::string>{"second sees first 7", "first"}));
  EXPECT_EQ(lp::EngineContext::Current().Get<First>().value, 0) << "made afresh after the reset";
  // Destroys the First made just above while the log still exists; only then can the pointer be
  // cleared.
  lp::EngineContext::Reset();
  destroyed = nullptr;
}

TEST(EngineContextTest, TheEnginesRegistriesStartEmptyAfterAReset) {
  lp::AssetPaths::SetRoots({"/somewhere"});
  lp::ComponentRegistry::Instance().Register("Probe", [] { return std::unique_ptr<lp::Component>(); });
  lp::EngineContext::Reset();
  EXPECT_TRUE(lp::AssetPaths::Roots().empty());
  EXPECT_EQ(lp::ComponentRegistry::Instance().Find("Probe"), nullptr);
}

TEST(BuildConfigurationTest, AssertionsAreCompiledIn) {
#ifdef NDEBUG
  FAIL() << "NDEBUG is set: programmer-error checks are compiled out of this build";
#endif
}

}  // namespace
