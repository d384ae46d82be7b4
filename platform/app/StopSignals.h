#pragma once
// The signals that ask the program to stop (hang-up, interrupt, quit, terminate): the
// first one only notes itself, so that the frame loop ends and the program cleans up
// as at any exit (the store is saved, a headless run's temporary data folder goes);
// a second one ends the program at once. After cleaning up, the program ends by the
// same signal, so whoever started it sees why it stopped.
namespace lp {

class StopSignals {
 public:
  // Installs the handlers; before SDL starts, which then leaves them in place.
  static void Install();
  // The signal received, or 0.
  static int Received();
  // Ends the program by the signal received, if one was; returns when none was.
  static void RaiseAgain();
};

}  // namespace lp
