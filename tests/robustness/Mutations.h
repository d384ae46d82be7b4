#pragma once
// The ways a data file gets broken in the mutation test: damaged bytes, as a bad copy or
// an editor crash leaves them, and damaged structure, as a careless hand edit does.
// Every mutation is a pure function of the text and the seed, so a failing case can be
// replayed from its printed name and seed.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace lp::robustness {

struct Mutation {
  const char* name;
  // Returns the broken text. `isJson` says whether the text is meant to be JSON, so that
  // structural mutations can work on its values instead of on its words.
  std::string (*apply)(const std::string& text, bool isJson, std::mt19937& random);
};

// Every mutation kind, in a fixed order.
const std::vector<Mutation>& AllMutations();

}  // namespace lp::robustness
