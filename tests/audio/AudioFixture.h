#pragma once
// A world with the dummy sound device open and a folder of fixture clips:
//   "long" 3 s, "short" 0.05 s (both WAV, written here), "tone" 0.5 s (OGG, in data/).
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/AudioComponents.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/AssetPaths.h"
#include "platform/core/World.h"

namespace audiotest {

class AudioFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A source on a fresh active object, playing nothing yet.
  lp::AudioSource* MakeSource(const std::string& clipName = "long");
  // Runs one frame of 1/60 s (the volume of playing sounds is applied in it).
  void Frame() { world.Step(1.f / 60.f); }
  // Waits up to `limitSeconds` of real time for `done`; true if it came.
  template <class Condition>
  static bool WaitFor(Condition done, double limitSeconds = 3.0);

  lp::World world;
  std::filesystem::path folder;

 private:
  std::vector<std::string> savedRoots_;
};

template <class Condition>
bool AudioFixture::WaitFor(Condition done, double limitSeconds) {
  for (double waited = 0; waited < limitSeconds; waited += 0.01) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return done();
}

}  // namespace audiotest
