/*
 * Carries out device requests either at once, as for links, rumble and log lines, or by leaving a
 * value for the program's loop to read, as for quitting and the frame rate. Flags and installed
 * handlers share one DeviceState taken from the current engine context. A link is checked first,
 * then goes to the installed launcher or, without one, to a detached process.
 */
#include "platform/services/Device.h"

#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iostream>

#include "platform/core/EngineContext.h"
#include "platform/input/SdlInput.h"
#include "platform/store/UserDataFolder.h"

namespace lp {

namespace {

constexpr size_t kMaxLinkLength = 2048;
constexpr float kVibrationStrength = 0.6f;
constexpr unsigned kVibrationMilliseconds = 250;

struct DeviceState {
  Device::LinkLauncher launcher;
  Device::ScreenshotHandler screenshotHandler;
  bool quitRequested = false;
  bool logEnabled = true;
  int targetFrameRate = -1;
};

DeviceState& State() { return EngineContext::Current().Get<DeviceState>(); }

// The size check keeps std::equal inside the text, and the casts are needed because tolower is
// undefined for negative char values.
bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
  if (text.size() < prefix.size()) return false;
  return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
}

// The program's full path found through PATH, or empty.
std::string FindInPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string folders = path ? path : "/usr/local/bin:/usr/bin:/bin";
  size_t start = 0;
  // The comparison includes the end so that an empty last entry is still looked at; an empty entry
  // means the current folder.
  while (start <= folders.size()) {
    size_t end = folders.find(':', start);
    if (end == std::string::npos) end = folders.size();
    std::string folder = folders.substr(start, end - start);
    std::string candidate = (folder.empty() ? "." : folder) + "/" + program;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  return {};
}

// Starts the program detached: a short-lived child forks the real one and exits at
// once, so the browser is never our child and never becomes a zombie.
bool SpawnDetached(const std::vector<std::string>& argv) {
  if (argv.empty()) return false;
  const std::string program = FindInPath(argv[0]);
  if (program.empty()) return false;
  // Everything the child touches is prepared here: after fork only exec-safe calls.
  std::vector<char*> args;
  // The pointers refer to the strings in argv, which stay alive until the parent has returned from
  // waitpid; execv needs the closing null.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    ::setsid();
    // Once the middle process exits, the grandchild is orphaned and the system reaps it, so no
    // wait for it is needed here.
    pid_t grandchild = ::fork();
    if (grandchild == 0) {
      ::execv(program.c_str(), args.data());
      ::_exit(127);
    }
    ::_exit(grandchild < 0 ? 1 : 0);
  }
  int status = 0;
  // This waits only for the middle process, which ends right after its fork, so the game does not
  // stall while the browser runs. A signal can interrupt the wait, which is then repeated.
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // Zero reports that the second fork worked; the exit code of the launched program itself is not
  // seen here.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The name is joined to the user data folder, so separators and the dot names, which could lead
// out of it, are refused. A zero byte would cut the path short in C calls.
bool IsPlainFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

}  // namespace

bool Device::IsOpenableLink(const std::string& url) {
  if (url.size() > kMaxLinkLength) return false;
  size_t schemeLength = 0;
  if (StartsWithNoCase(url, "https://"))
    schemeLength = 8;
  else if (StartsWithNoCase(url, "http://"))
    schemeLength = 7;
  else
    return false;
  // Bytes outside ASCII fail whether char is signed (negative, below 0x21) or unsigned (above
  // 0x7e). Spaces and control characters fail too.
  for (char c : url)
    if (c < 0x21 || c > 0x7e) return false;
  size_t hostEnd = url.find_first_of("/?#", schemeLength);
  if (hostEnd == std::string::npos) hostEnd = url.size();
  // For http the host begins at index 7; a slash, question mark or hash right there gives hostEnd
  // 7, and the empty host is refused.
  return hostEnd > schemeLength;
}

bool Device::OpenLink(const std::string& url) {
  if (!IsOpenableLink(url)) return false;
  const std::vector<std::string> argv = {"xdg-open", url};
  return State().launcher ? State().launcher(argv) : SpawnDetached(argv);
}

void Device::SetLinkLauncher(LinkLauncher launcher) { State().launcher = std::move(launcher); }

void Device::Quit() { State().quitRequested = true; }
bool Device::QuitRequested() { return State().quitRequested; }
void Device::ClearQuitRequest() { State().quitRequested = false; }

void Device::Vibrate() { RumbleGamepads(kVibrationStrength, kVibrationMilliseconds); }

void Device::SetLogEnabled(bool enabled) {
  State().logEnabled = enabled;
  // Switching on returns SDL to its default priorities, not to ones set before switching off.
  if (enabled)
    SDL_LogResetPriorities();
  else
    SDL_LogSetAllPriority(SDL_LOG_PRIORITY_CRITICAL);
}

bool Device::LogEnabled() { return State().logEnabled; }

void Device::Log(const std::string& message) {
  if (State().logEnabled) std::cerr << "leapling: " << message << "\n";
}

bool Device::SaveScreenshot(const std::string& fileName) {
  if (!IsPlainFileName(fileName) || !State().screenshotHandler) return false;
  return State().screenshotHandler(UserDataFolder::File(fileName));
}

void Device::SetScreenshotHandler(ScreenshotHandler handler) { State().screenshotHandler = std::move(handler); }

void Device::SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond; }
int Device::TargetFrameRate() { return State().targetFrameRate; }

}  // namespace lp
