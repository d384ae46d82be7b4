/*
 * Registers AudioSource with the component registry and binds four of its methods to the names by
 * which data calls them.
 */
#include "platform/audio/AudioComponents.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentRegistry.h"

namespace lp {

void RegisterAudioComponents() {
  ComponentRegistry::Instance()
      .Register<AudioSource>()
      .Method("Play", &AudioSource::Play)
      .Method("Stop", &AudioSource::Stop)
      .Method("Pause", &AudioSource::Pause)
      .Method("UnPause", &AudioSource::UnPause);
}

}  // namespace lp
