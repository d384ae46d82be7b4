// The same headless command line, run again and again (and many at once), gives the
// same report byte for byte: level 1 played from the start by a new player's input
// script, to its end.
#include <cstdio>
#include <map>

#include "TrialKit.h"

int main() {
  using namespace lp::trials;
  Tally tally("Determinism over repeated runs");
  const std::string script = std::string(LEAPLING_SOURCE_DIR) + "/tests/scenarios/level1_run.txt";
  std::map<std::string, int> reports;
  std::mutex mutex;
  const int runs = Scaled(50);
  ForEach(runs, [&](int) {
    GameRun run = RunGame({"--headless", "--level", "1", "--until-end", "--frames", "3000", "--input", script,
                           "--seed", "7", "--report", "-"});
    tally.Count("runs");
    if (run.status != 0 || run.out.find("\"frames\"") == std::string::npos) tally.Fault("run failed", run.err);
    std::lock_guard<std::mutex> lock(mutex);
    ++reports[run.out];
  });
  tally.Count("different reports", static_cast<long>(reports.size()));
  // The play must reach somewhere, or the reports prove little.
  const std::string& report = reports.begin()->first;
  size_t x = report.find("\"hero\"");
  std::printf("  (each report %zu bytes; %s)\n", report.size(),
              x == std::string::npos ? "no hero" : report.substr(report.find("\"x\"", x), 14).c_str());
  if (reports.size() != 1) tally.Fault("reports differ", std::to_string(reports.size()) + " different reports");
  return tally.Report();
}
