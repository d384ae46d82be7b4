#pragma once
// Runs the built program as a player's command line would, keeping its exit status and
// what it wrote to standard output and standard error apart.
#include <string>

namespace lp::robustness {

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
};

}  // namespace lp::robustness
