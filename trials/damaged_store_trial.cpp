// A generated corpus of damaged stores (every mutation of the mutation test, with many
// seeds, and random damage to bytes) opened by the store: each is either read exactly
// as an independent reading of the format says, or moved aside with every byte, with
// one line said. Nothing is lost and nothing wrong is read.
#include <charconv>
#include <filesystem>
#include <iostream>
#include <map>
#include <random>
#include <sstream>

#include "Mutations.h"
#include "TrialKit.h"
#include "platform/store/KeyValueStore.h"

namespace {

using namespace lp::trials;

const std::string kHeader = "# leapling key-value store 1";

std::string Representative() {
  return kHeader + "\n# progress\nIsSoundEnabled=1\ngemsOwned=17\nlevelsUnlocked=4\nplayerRated=0\n\n"
                   "starsLevel_1=3\nstarsLevel_2=2\nstarsLevel_3=1\nsuperPlayer=0\nviewedComic=1\nviewedTutorial=1\n";
}

// The format read independently of the store's own code: nothing when the file breaks it.
std::optional<std::map<std::string, int>> Reference(const std::string& text) {
  if (text.empty() || text.size() > (1u << 20)) return std::nullopt;
  std::map<std::string, int> values;
  std::istringstream lines(text);
  std::string line;
  bool first = true;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (first) {
      if (line != kHeader) return std::nullopt;
      first = false;
      continue;
    }
    if (line.empty() || line[0] == '#') continue;
    size_t eq = line.find('=');
    if (eq == std::string::npos || eq == 0) return std::nullopt;
    std::string key = line.substr(0, eq), value = line.substr(eq + 1);
    if (key.find('\r') != std::string::npos) return std::nullopt;
    int number = 0;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (value.empty() || ec != std::errc() || end != value.data() + value.size()) return std::nullopt;
    if (!values.emplace(key, number).second) return std::nullopt;
  }
  if (first) return std::nullopt;
  return values;
}

std::vector<std::string> Corpus() {
  const std::string original = Representative();
  std::vector<std::string> corpus;
  for (const auto& mutation : lp::robustness::AllMutations())
    for (int seed = 0; seed < Scaled(150); ++seed) {
      std::mt19937 random(static_cast<uint32_t>(seed * 7919 + corpus.size()));
      corpus.push_back(mutation.apply(original, false, random));
    }
  // Random bytes changed, cut or doubled, as a failing disk leaves them.
  std::mt19937 random(2024);
  for (int i = 0; i < Scaled(450); ++i) {
    std::string damaged = original;
    std::uniform_int_distribution<size_t> at(0, damaged.size() - 1);
    switch (i % 3) {
      case 0: damaged[at(random)] = static_cast<char>(random() & 0xff); break;
      case 1: damaged.resize(at(random)); break;
      default: damaged.insert(at(random), damaged.substr(at(random) / 2, 8)); break;
    }
    corpus.push_back(damaged);
  }
  corpus.push_back(kHeader + "\n" + std::string((1u << 20) + 1, '#'));
  return corpus;
}

}  // namespace

int main() {
  Tally tally("Damaged stores opened by the store");
  for (const std::string& bytes : Corpus()) {
    Folder folder;
    const std::string path = folder / "progress.store";
    WriteFile(path, bytes);
    lp::KeyValueStore store;
    std::ostringstream said;
    auto* old = std::cerr.rdbuf(said.rdbuf());
    store.Open(path);
    std::cerr.rdbuf(old);
    tally.Count("stores");
    const auto expected = Reference(bytes);
    const bool movedAside = std::filesystem::exists(path + ".corrupt-1");
    const std::string message = said.str();
    const std::string shown = message.substr(0, 200);
    if (movedAside) {
      tally.Count("moved aside");
      if (expected) tally.Fault("a readable store moved aside", shown);
      if (ReadFile(path + ".corrupt-1") != bytes) tally.Fault("bytes changed when moved aside", shown);
      if (std::count(message.begin(), message.end(), '\n') != 1) tally.Fault("not one line said", shown);
      if (store.HasKey("gemsOwned")) tally.Fault("values kept from a broken store", shown);
      continue;
    }
    tally.Count("read");
    if (!expected) {
      tally.Fault("a broken store was read", bytes.substr(0, 80));
      continue;
    }
    if (!message.empty()) tally.Fault("a line said for a good store", shown);
    for (const auto& [key, value] : *expected)
      if (store.GetInt(key, value + 1) != value) tally.Fault("a value read wrong", key);
    if (ReadFile(path) != bytes) tally.Fault("a good store changed by opening it", path);
  }
  return tally.Report();
}
