#pragma once
// The sound output, shared by the whole program. The program opens it once at start and
// closes it at exit. Everything in platform/audio works whether or not it is open: with
// no device every call is a silent no-op (sources report that nothing plays, the music
// player still keeps its logical state). The device starts SDL's audio subsystem itself:
// the program should not pass SDL_INIT_AUDIO to SDL_Init, or the driver fallback below
// cannot take effect.
#include <string>

namespace lp {

struct AudioDeviceSettings {
  int frequency = 44100;       // output sample rate in Hz
  int outputChannels = 2;      // 1 mono, 2 stereo
  int bufferFrames = 1024;     // frames per mixing buffer; smaller is lower latency
  int mixChannels = 32;        // sounds that can play at once, the music channel included
  // Empty: SDL's choice (the SDL_AUDIODRIVER environment variable, else the system's).
  std::string driver;
  // When the chosen driver cannot open, play into SDL's "dummy" driver instead: sounds
  // then start, run for their length and end exactly as on real hardware, unheard.
  bool fallBackToDummy = true;
};

class AudioDevice {
 public:
  // The mixer channel kept for the music player; sound sources never take it.
  static constexpr int kMusicChannel = 0;

  // Opens the device; true when one is open afterwards. Calling it while open keeps the
  // device as it is and returns true. A failure prints one line on standard error.
  static bool Open(const AudioDeviceSettings& settings = {});
  // Stops every sound, frees every loaded clip and closes the device. Safe when closed.
  static void Close();
  static bool IsOpen();
  // The SDL driver in use ("pulseaudio", "alsa", "dummy", ...); empty when closed.
  static std::string DriverName();
  // Channels sources may use at once (mixChannels less the music channel); 0 when closed.
  static int SourceChannelCount();
  // The output format actually obtained; 0 when closed.
  static int OutputFrequency();
  static int OutputChannels();
};

}  // namespace lp
