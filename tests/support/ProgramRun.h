#pragma once
// Runs the built program (build/leapling) as a player's command line would, keeping its
// exit status and what it wrote to standard output and standard error apart.
#include <string>

#include <nlohmann/json.hpp>

namespace lp::testing {

struct ProgramRun {
  // Exit status, or -1 when the program did not exit by itself (a crash); 124 when it
  // ran for over a minute and was stopped.
  int status = -1;
  std::string out;
  std::string err;

  // `arguments` are passed through the shell as written. `asNobody` runs the program
  // as the unprivileged user "nobody" (for files that root could read anyway); only
  // meaningful when the test runs as root.
  static ProgramRun Start(const std::string& arguments, bool asNobody = false);
  // A headless run with `arguments` that writes its report to standard output.
  static ProgramRun Headless(const std::string& arguments);

  // Standard output read as the JSON report; discarded when it is not JSON.
  nlohmann::json Report() const { return nlohmann::json::parse(out, nullptr, false); }
};

}  // namespace lp::testing
