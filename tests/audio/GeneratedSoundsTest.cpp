// Listen-checks, by numbers, every sound the build renders for the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "WavData.h"

namespace audiotest {
namespace {

// File stems of the 22 one-shot sounds. The effects test loads each one as a .wav, and the last
// test matches the same names against the .sound sources, so a new effect has to be added here as
// well as under assets.
const char* const kEffects[] = {
    "collectableAppears", "coinEarned", "floatingCoinCollected", "playerJumps", "playerShoots", "bulletExplodes",
    "TransitUp", "TransitDown", "enemyKilled", "enemyFlattened", "brickBumped", "brickSmashed",
    "flagPulled", "playerDies", "starAppears", "clockTicking", "fireball", "cannon",
    "springDown", "springUp", "buttonClicked", "balloon"};
const char* const kThemes[] = {"music_menu", "music_main", "music_underworld",
                               "music_castle", "music_underwater", "music_desert"};

// A missing or unreadable file is recorded as a failure without ending the test. The caller then
// gets an empty WavData and skips to the next name, so one run reports all the bad files.
WavData Load(const std::string& name) {
  std::string path = std::string(LEAPLING_BINARY_DIR) + "/generated/sound/" + name + ".wav";
  auto wav = ReadWav(path);
  if (!wav) ADD_FAILURE() << path << " is missing or not 16-bit PCM (build the 'sounds' target)";
  return wav.value_or(WavData{});
}

// Takes frames and multiplies by the channel count to get sample indices: at 44100 Hz in stereo,
// the window for second 1 covers samples 88200 to 176399. A window past the end is cut short, and
// one with nothing in it gives 0.
double WindowRms(const WavData& wav, size_t firstFrame, size_t frames) {
  double sum = 0;
  size_t from = firstFrame * wav.channels, to = std::min(wav.samples.size(), (firstFrame + frames) * wav.channels);
  for (size_t i = from; i < to; ++i) sum += static_cast<double>(wav.samples[i]) * wav.samples[i];
  return to > from ? std::sqrt(sum / (to - from)) / 32768.0 : 0;
}

// The peak must lie between about -6.2 dB (16000) and -0.2 dB (32000) of full scale.
void ExpectCleanLevels(const WavData& wav) {
  EXPECT_LT(wav.Peak(), 32000) << "no clipping: the peak stays below full scale";
  EXPECT_GT(wav.Peak(), 16000) << "loud enough to sit with the other sounds";
  EXPECT_GT(wav.Rms(), 0.03) << "not near-silent";
}

TEST(GeneratedSoundsTest, EveryEffectIsShortCleanAndHeardAtOnce) {
  for (const char* name : kEffects) {
    SCOPED_TRACE(name);
    WavData wav = Load(name);
    if (wav.samples.empty()) continue;
    EXPECT_EQ(wav.channels, 1);
    EXPECT_GT(wav.Seconds(), 0.03);
    EXPECT_LT(wav.Seconds(), 2.5) << "effects must not drag on";
    ExpectCleanLevels(wav);
    // A game sound has to answer its event: audible within the first 10 ms.
    EXPECT_GT(WindowRms(wav, 0, wav.sampleRate / 100), 0.005);
  }
}

TEST(GeneratedSoundsTest, EveryThemeIsAStereoLoopWithoutGapsOrAClickAtTheSeam) {
  for (const char* name : kThemes) {
    SCOPED_TRACE(name);
    WavData wav = Load(name);
    if (wav.samples.empty()) continue;
    EXPECT_EQ(wav.channels, 2);
    EXPECT_GT(wav.Seconds(), 8.0);
    EXPECT_LT(wav.Seconds(), 40.0);
    ExpectCleanLevels(wav);
    // Measures whole seconds only: a theme of 10.5 s is checked in windows 0 to 9, and its last
    // half second is not.
    for (size_t second = 0; second + 1 < wav.Seconds(); ++second)
      EXPECT_GT(WindowRms(wav, second * wav.sampleRate, wav.sampleRate), 0.02) << "quiet second " << second;
    for (int c = 0; c < wav.channels; ++c) {
      std::vector<int> steps;
      for (size_t i = 1; i < wav.Frames(); ++i)
        steps.push_back(std::abs(wav.samples[i * 2 + c] - wav.samples[(i - 1) * 2 + c]));
      // Finds the median step without a full sort. A few sharp attacks would raise the largest
      // step, but they hardly move the median.
      std::nth_element(steps.begin(), steps.begin() + steps.size() / 2, steps.end());
      // When the clip loops, the last frame is followed by the first, so this is the step heard at
      // the seam. With a median step of 150 it may be up to 300.
      int seam = std::abs(wav.samples[c] - wav.samples[wav.samples.size() - 2 + c]);
      EXPECT_LE(seam, 2 * steps[steps.size() / 2]) << "channel " << c << ": the loop seam jumps";
    }
  }
}

TEST(GeneratedSoundsTest, EverySourceUnderAssetsIsOneOfTheGamesSounds) {
  std::vector<std::string> known(std::begin(kEffects), std::end(kEffects));
  known.insert(known.end(), std::begin(kThemes), std::end(kThemes));
  size_t sources = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(LEAPLING_SOURCE_DIR) + "/assets/sound")) {
    if (entry.path().extension() != ".sound") continue;
    ++sources;
    EXPECT_NE(std::find(known.begin(), known.end(), entry.path().stem().string()), known.end())
        << entry.path() << " is not a name the game plays";
  }
  // Names in the list are distinct and so are file names in a folder, so equal counts, with each
  // source known, mean that no sound lacks its source.
  EXPECT_EQ(sources, known.size());
}

}  // namespace
}  // namespace audiotest
