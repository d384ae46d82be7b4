#include "platform/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>

#include "platform/audio/AudioClipCache.h"
#include "platform/audio/MixerChannels.h"

namespace lp {

namespace {

bool g_open = false;
std::string g_driver;

bool StartDriver(const std::string& driver) {
  if (!driver.empty()) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
  bool ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  // The hint only picks the driver for this start; later opens choose afresh.
  if (!driver.empty()) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  return ok;
}

bool OpenMixer(const AudioDeviceSettings& s, const std::string& driver) {
  if (!StartDriver(driver)) return false;
  if (Mix_OpenAudio(s.frequency, AUDIO_S16SYS, s.outputChannels, s.bufferFrames) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

}  // namespace

bool AudioDevice::Open(const AudioDeviceSettings& settings) {
  if (g_open) return true;
  bool opened = OpenMixer(settings, settings.driver);
  if (!opened && settings.fallBackToDummy && settings.driver != "dummy") {
    std::fprintf(stderr, "audio: no sound device (%s); playing silently\n", SDL_GetError());
    opened = OpenMixer(settings, "dummy");
  }
  if (!opened) {
    std::fprintf(stderr, "audio: cannot open any sound device (%s); sound is off\n", SDL_GetError());
    return false;
  }
  // Decoders are loaded lazily by SDL_mixer too; asking early only reports a missing one.
  Mix_Init(MIX_INIT_OGG);
  int channels = Mix_AllocateChannels(std::max(2, settings.mixChannels));
  Mix_ReserveChannels(kMusicChannel + 1);
  MixerChannels::Reset(channels);
  // SDL_mixer marks a paused channel with the tick count at the pause, so a pause in the
  // first millisecond after SDL started (tick 0) would not hold: let the clock pass 0.
  while (SDL_GetTicks64() == 0) SDL_Delay(1);
  const char* name = SDL_GetCurrentAudioDriver();
  g_driver = name ? name : "";
  g_open = true;
  return true;
}

void AudioDevice::Close() {
  if (!g_open) return;
  Mix_HaltChannel(-1);
  // Chunks must be freed while the mixer still exists.
  AudioClipCache::Clear();
  MixerChannels::Reset(0);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  g_open = false;
  g_driver.clear();
}

bool AudioDevice::IsOpen() { return g_open; }

std::string AudioDevice::DriverName() { return g_driver; }

int AudioDevice::SourceChannelCount() {
  return g_open ? std::max(0, MixerChannels::Count() - (kMusicChannel + 1)) : 0;
}

int AudioDevice::OutputFrequency() {
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  return g_open && Mix_QuerySpec(&frequency, &format, &channels) ? frequency : 0;
}

int AudioDevice::OutputChannels() {
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  return g_open && Mix_QuerySpec(&frequency, &format, &channels) ? channels : 0;
}

}  // namespace lp
