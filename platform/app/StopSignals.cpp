/*
 * Notes the first stop signal in a variable that ordinary code polls through Received.
 */
#include "platform/app/StopSignals.h"

#include <signal.h>

namespace lp {

namespace {

// Written inside a signal handler, hence the type; 0 stands for none, as no signal has that
// number.
volatile sig_atomic_t received = 0;
constexpr int kStopSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM};

void OnStopSignal(int signal) {
  if (received != 0) {
    // Asked twice: stop now, without cleaning up.
    ::signal(signal, SIG_DFL);
    ::raise(signal);
    return;
  }
  received = signal;
}

}  // namespace

void StopSignals::Install() {
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  for (int signal : kStopSignals) ::sigaction(signal, &action, nullptr);
}

int StopSignals::Received() { return received; }

void StopSignals::RaiseAgain() {
  if (received == 0) return;
  ::signal(received, SIG_DFL);
  ::raise(received);
}

}  // namespace lp
