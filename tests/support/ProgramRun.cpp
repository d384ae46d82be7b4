/*
 * Runs the built program through a shell with a time limit, drains its standard output from a
 * pipe, then collects its exit status and the standard error kept in a scratch folder.
 */
#include "ProgramRun.h"

#include <sys/wait.h>

#include <cstdio>
#include <stdexcept>

#include "TemporaryFolder.h"

namespace lp::testing {

ProgramRun ProgramRun::Start(const std::string& arguments, bool asNobody) {
  TemporaryFolder scratch;
  const std::string errFile = scratch / "stderr";
  // A hang fails the test within a minute instead of stalling the suite.
  std::string command =
      "timeout --kill-after=5 60 " + std::string(LEAPLING_BINARY_DIR) + "/leapling " + arguments + " 2>" + errFile;
  // The shell opens the standard error file before setpriv switches user, so nobody needs no
  // rights in the scratch folder.
  if (asNobody) command = "setpriv --reuid=nobody --regid=nogroup --clear-groups " + command;
  ProgramRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) throw std::runtime_error("cannot start " + command);
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
  int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  // Read before scratch goes out of scope and deletes the file.
  run.err = TemporaryFolder::Read(errFile);
  return run;
}

ProgramRun ProgramRun::Headless(const std::string& arguments) { return Start("--headless --report - " + arguments); }

}  // namespace lp::testing
