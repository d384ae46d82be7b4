/*
 * Parses the command line, runs the application and returns its status; a bad command line gives
 * 2, a help request 0.
 */
#include <iostream>

#include "platform/app/Application.h"
#include "platform/app/CommandLine.h"
#include "platform/app/GameEntry.h"
#include "platform/app/StopSignals.h"

int main(int argc, char** argv) {
  std::string error;
  auto options = lp::CommandLine::Parse(argc, argv, &error);
  if (!options) {
    std::cerr << "leapling: " << error << "\n" << lp::CommandLine::Usage();
    return 2;
  }
  if (options->help) {
    std::cout << lp::CommandLine::Usage();
    return 0;
  }
  int status = 0;
  {
    // The inner block destroys the application before the signal is raised again.
    lp::Application app(*options, lp::RegisterGame);
    status = app.Run();
  }
  // Cleaned up: a run stopped by a signal now ends by it.
  lp::StopSignals::RaiseAgain();
  return status;
}
