#pragma once
// What the game asks of the device: open a web link, quit, vibrate, save a screenshot,
// switch the engine's debug output, cap the frame rate. The program reads the quit
// flag and the frame-rate cap in its loop and installs the screenshot handler, since
// drawing belongs to the renderer.
#include <functional>
#include <string>
#include <vector>

namespace lp {

class Device {
 public:
  // Starts a program from an argument vector (argv[0] is the program name); true when
  // it could be started.
  using LinkLauncher = std::function<bool(const std::vector<std::string>& argv)>;
  // Writes the last drawn frame as a PNG to `path`; true on success.
  using ScreenshotHandler = std::function<bool(const std::string& path)>;

  // Only http and https links of printable ASCII with a host part are opened.
  static bool IsOpenableLink(const std::string& url);
  // Opens an openable link in the desktop's browser ("xdg-open URL", started directly,
  // never through a shell). False when the link is refused or nothing could be started.
  static bool OpenLink(const std::string& url);
  // Replaces the way links are started (tests and headless runs); null restores xdg-open.
  static void SetLinkLauncher(LinkLauncher launcher);

  // Asks the program to end after the current frame.
  static void Quit();
  static bool QuitRequested();
  static void ClearQuitRequest();

  // A short rumble on every connected gamepad that has one; nothing otherwise.
  static void Vibrate();

  // The global switch for engine debug output (on at start). Off also lowers SDL's own
  // log output to critical messages only.
  static void SetLogEnabled(bool enabled);
  static bool LogEnabled();
  // One line "leapling: message" on standard error while debug output is on.
  static void Log(const std::string& message);

  // Saves a screenshot named `fileName` (a plain file name such as "SomeLevel.png") in
  // the user data folder through the installed handler. False when the name has a path
  // in it, no handler is installed, or the handler fails.
  static bool SaveScreenshot(const std::string& fileName);
  static void SetScreenshotHandler(ScreenshotHandler handler);

  // Frames per second the program's loop should not exceed; -1 (or any value of 0 or
  // less) leaves the platform's default pacing.
  static void SetTargetFrameRate(int framesPerSecond);
  static int TargetFrameRate();
};

}  // namespace lp
