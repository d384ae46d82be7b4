// Every shipped data file, broken in a fixed set of ways, goes through the loader that
// reads it in the game: each mutant either loads or is refused with the loader's own
// error naming the file. A crash, a hang or any other exception fails the run.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "DataKinds.h"
#include "DataSandbox.h"
#include "LoadWatchdog.h"
#include "Mutations.h"
#include "platform/core/Printable.h"

namespace lp::robustness {
namespace {

// Seeds per mutation kind and file: each seed breaks a different place. The normal run
// stays small; LEAPLING_MUTATION_SEEDS asks for a longer hunt.
int SeedsPerMutation() {
  const char* asked = std::getenv("LEAPLING_MUTATION_SEEDS");
  int seeds = asked ? std::atoi(asked) : 0;
  return seeds > 0 ? seeds : 4;
}
// Far beyond the slowest load (a level with its shell: milliseconds), even under a sanitizer.
constexpr std::chrono::seconds kLoadLimit{60};
// Enough failures to see a pattern without flooding the log.
constexpr size_t kFailuresShown = 25;

uint32_t SeedOf(const std::string& file, const std::string& mutation, int seed) {
  uint32_t hash = 2166136261u;  // FNV-1a: stable on every platform, unlike std::hash
  for (char c : file + "|" + mutation + "|" + std::to_string(seed)) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
  return hash;
}

class MutationTest : public ::testing::TestWithParam<DataKind> {
 protected:
  static void SetUpTestSuite() {
    sandbox_ = std::make_unique<DataSandbox>(ExtraDataFiles());
    CreateGeneratedFiles(*sandbox_);
    PrepareLoaders();
  }
  static void TearDownTestSuite() { sandbox_.reset(); }

  // Empty when the outcome keeps the promise; otherwise what went wrong.
  static std::string Judge(const DataKind& kind, const std::string& file) {
    LoadOutcome outcome;
    try {
      outcome = kind.load(*sandbox_, file);
    } catch (const std::exception& e) {
      return std::string("escaped as another exception: ") + e.what();
    } catch (...) {
      return "escaped as a non-standard exception";
    }
    switch (outcome.kind) {
      case LoadOutcome::Kind::Loaded: return {};
      case LoadOutcome::Kind::Violated: return outcome.message;
      case LoadOutcome::Kind::Refused: break;
    }
    const std::string name = std::filesystem::path(file).filename().string();
    bool named = outcome.message.find(name) != std::string::npos ||
                 (!kind.alsoNamed.empty() && outcome.message.find(kind.alsoNamed) != std::string::npos);
    if (!named) return "refused without naming " + name + ": " + outcome.message;
    return JudgeMessage(kind, outcome.message);
  }

  // A refusal says in its own words what is wrong, blames the right file, and shows what
  // it echoes of the file without obeying it.
  static std::string JudgeMessage(const DataKind& kind, const std::string& message) {
    if (message.find("[json.exception") != std::string::npos) return "refused with the JSON library's text: " + message;
    if (!kind.neverBlamed.empty() && message.find(kind.neverBlamed) != std::string::npos)
      return "blamed " + kind.neverBlamed + ": " + message;
    // The store's line ends with its line break.
    const std::string text = !message.empty() && message.back() == '\n' ? message.substr(0, message.size() - 1) : message;
    for (char c : text)
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return "echoed a control character: " + Printable(text);
    return {};
  }

  static std::unique_ptr<DataSandbox> sandbox_;
};

std::unique_ptr<DataSandbox> MutationTest::sandbox_;

TEST_P(MutationTest, EveryMutantLoadsOrIsRefusedNamingTheFile) {
  const DataKind& kind = GetParam();
  const auto files = kind.files(*sandbox_);
  ASSERT_FALSE(files.empty()) << "no shipped " << kind.name << " files found";
  std::vector<std::string> failures;
  size_t mutants = 0;
  LoadWatchdog watchdog(kLoadLimit);
  for (const auto& file : files) {
    // The shipped file itself must load, or the mutants prove nothing.
    LoadOutcome shipped = kind.load(*sandbox_, file);
    ASSERT_EQ(shipped.kind, LoadOutcome::Kind::Loaded) << file << " as shipped: " << shipped.message;
    const std::string original = sandbox_->Original(file);
    for (const Mutation& mutation : AllMutations()) {
      for (int seed = 0; seed < SeedsPerMutation(); ++seed) {
        std::mt19937 random(SeedOf(file, mutation.name, seed));
        const std::string mutant = mutation.apply(original, kind.isJson, random);
        sandbox_->Write(file, mutant);
        const std::string where = file + ", " + mutation.name + ", seed " + std::to_string(seed);
        watchdog.Arm(where);
        std::string fault = Judge(kind, file);
        watchdog.Disarm();
        ++mutants;
        sandbox_->Restore(file);
        if (kind.reset) kind.reset();
        if (!fault.empty())
          failures.push_back(where + ": " + fault);
      }
    }
  }
  std::string shown;
  for (size_t i = 0; i < failures.size() && i < kFailuresShown; ++i) shown += "\n  " + failures[i];
  EXPECT_TRUE(failures.empty()) << failures.size() << " of " << mutants << " " << kind.name
                                << " mutants broke the promise:" << shown;
}

INSTANTIATE_TEST_SUITE_P(AllKinds, MutationTest, ::testing::ValuesIn(AllDataKinds()),
                         [](const ::testing::TestParamInfo<DataKind>& info) {
                           std::string name;
                           for (char c : info.param.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

}  // namespace
}  // namespace lp::robustness
