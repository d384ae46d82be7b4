/*
 * Sets up and clears away what the audio tests share: generated clips in a temporary folder, asset
 * roots that include it, and an open dummy device.
 */
#include "AudioFixture.h"

#include <unistd.h>

#include "WavData.h"

namespace audiotest {

void AudioFixture::SetUp() {
  savedRoots_ = lp::AssetPaths::Roots();
  // Process number and test name keep test programs running side by side out of each other's
  // folders.
  folder = std::filesystem::temp_directory_path() /
           ("leapling_audio_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::create_directories(folder / "sound");
  WriteSineWav((folder / "sound/long.wav").string(), 3.0);
  WriteSineWav((folder / "sound/short.wav").string(), 0.05);
  // Both roots are needed: the WAV clips come from the new folder, tone from the data folder.
  lp::AssetPaths::SetRoots({folder.string(), std::string(LEAPLING_SOURCE_DIR) + "/tests/audio/data"});
  lp::AudioDeviceSettings settings;
  settings.driver = "dummy";
  ASSERT_TRUE(lp::AudioDevice::Open(settings));
  lp::RegisterAudioComponents();
}

void AudioFixture::TearDown() {
  lp::AudioDevice::Close();
  lp::AssetPaths::SetRoots(savedRoots_);
  std::error_code ec;
  // With an error code, a failed delete does not throw out of the teardown.
  std::filesystem::remove_all(folder, ec);
}

lp::AudioSource* AudioFixture::MakeSource(const std::string& clipName) {
  auto* source = world.CreateObject("Speaker")->AddComponent<lp::AudioSource>();
  source->clip = lp::AudioClipRef{clipName};
  return source;
}

}  // namespace audiotest
