// Runs the synthesiser as the build does, on small sources written for each case.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "WavData.h"

namespace audiotest {
namespace {

namespace fs = std::filesystem;

// The exit code stays -1 when the command did not end normally, which matches neither success (0)
// nor a reported mistake (1).
struct SynthRun {
  int exitCode = -1;
  std::string errors;
  std::optional<WavData> wav;
};

// Gives each test its own folder, named after the process and the test, so tests running side by
// side do not overwrite each other's files.
class SynthToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("leapling_synth_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder_);
    // A fatal failure here skips the test body, but TearDown still runs and removes the folder.
    ASSERT_TRUE(fs::exists(Tool())) << Tool() << " is missing: build the leapling_synth target first";
  }
  void TearDown() override {
    // With an error code, a failed removal is ignored instead of throwing out of the teardown.
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  static fs::path Tool() { return fs::path(LEAPLING_BINARY_DIR) / "tools/synth/leapling_synth"; }

  // Writes the source, runs the tool through the shell and gathers its exit code, error text and
  // output. The name picks the files, so sources rendered in one test get different names. The
  // mistakes can share "test" because a rejected source leaves no .wav for the next run to pick
  // up.
  SynthRun Render(const std::string& text, const std::string& name = "test") {
    fs::path source = folder_ / (name + ".sound");
    fs::path output = folder_ / (name + ".wav");
    fs::path errors = folder_ / (name + ".err");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // tool opens it.
    std::ofstream(source) << text;
    std::string command = Tool().string() + " '" + source.string() + "' '" + output.string() + "' 2>'" +
                          errors.string() + "'";
    int status = std::system(command.c_str());
    SynthRun run;
    // The status from system() is packed; the exit code can be taken from it only after a normal
    // exit.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::stringstream text_;
    // If the tool wrote no errors, this insertion sets the stream's fail bit, but str() still
    // returns an empty string.
    text_ << std::ifstream(errors).rdbuf();
    run.errors = text_.str();
    run.wav = ReadWav(output.string());
    return run;
  }

 private:
  fs::path folder_;
};

// Sign changes of one channel, to compare pitches.
int ZeroCrossings(const WavData& wav, int channel = 0) {
  // Zero counts as not negative, so silence adds no crossings. A sine crosses twice per cycle: C4,
  // near 261.6 Hz, gives about 1046 crossings in 2 s.
  int crossings = 0;
  for (size_t i = 1; i < wav.Frames(); ++i)
    crossings += (wav.samples[(i - 1) * wav.channels + channel] < 0) != (wav.samples[i * wav.channels + channel] < 0);
  return crossings;
}

struct Mistake {
  const char* what;
  const char* source;
  int line;
  const char* message;
};

TEST_F(SynthToolTest, MistakesNameTheFileLineAndProblemAndLeaveNoOutput) {
  const Mistake mistakes[] = {
      {"unknown wave", "layer\n  wave sawtooth\n", 2, "unknown wave 'sawtooth'"},
      {"out of range", "layer\n  freq 30000\n", 2, "outside"},
      {"too few values", "layer\n  env 0.1 0.1 0.5\n", 2, "takes 4 values, got 3"},
      {"not a number", "# a comment\nlayer\n  gain loud\n", 3, "'loud' is not a number"},
      {"unknown setting", "layer\n  colour red\n", 2, "unknown layer setting 'colour'"},
      {"no layers", "rate 22050\n", 0, "needs at least one layer"},
      {"music block in effect", "instrument lead\n", 1, "belongs in a music source"},
      {"bad note", "music\ninstrument a\ntrack a\n  H4:16\n", 4, "'H4' is not a note name"},
      {"bad length", "music\ninstrument a\ntrack a\n  C4:0\n", 4, "not a positive number of beats"},
      {"undefined pattern", "music\ninstrument a\ntrack a\n  play verse\n", 4, "pattern 'verse' is not defined"},
      {"undefined instrument", "music\ntrack piano\n", 2, "instrument 'piano', which is not defined"},
      {"track too short", "music\nbars 1\ninstrument a\ntrack a\n  C4 D4\n", 4, "lasts 2 beats; the loop"},
      {"silent", "layer\n  gain 0\n", 0, "renders silence"},
  };
  for (const auto& m : mistakes) {
    SCOPED_TRACE(m.what);
    SynthRun run = Render(m.source);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_FALSE(run.wav.has_value());
    EXPECT_NE(run.errors.find(m.message), std::string::npos) << run.errors;
    if (m.line > 0) {
      EXPECT_NE(run.errors.find("test.sound:" + std::to_string(m.line) + ":"), std::string::npos) << run.errors;
    }
  }
}

TEST_F(SynthToolTest, AnEffectStartsAtItsLayerTimeAndPeaksAtTheChosenLevel) {
  SynthRun run = Render(
      "rate 22050\npeak -6\n"
      "layer\n  start 0.1\n  wave square\n  freq 300\n  env 0.005 0.05 0.5 0.05\n  length 0.2\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  // Has to be fatal, because the next line dereferences the result.
  ASSERT_TRUE(run.wav);
  const WavData& wav = *run.wav;
  EXPECT_EQ(wav.channels, 1);
  EXPECT_EQ(wav.sampleRate, 22050);
  // 0.1 s of silence, 0.2 s held, 0.05 s of release.
  EXPECT_EQ(wav.Frames(), 2205u + 5513u);
  // 2205 frames are 0.1 s at 22050 Hz. The other 0.25 s come to 5512.5 frames, which the total
  // above expects rounded up to 5513.
  for (size_t i = 0; i < 2205; ++i) ASSERT_EQ(wav.samples[i], 0) << "sample " << i;
  // -6 dB is a factor of about 0.501, so the peak should be near 16422. The margin of 2 leaves
  // room for rounding.
  EXPECT_NEAR(wav.Peak(), 32767 * std::pow(10.0, -6 / 20.0), 2);
  EXPECT_EQ(wav.samples.back(), 0) << "the release ends in silence";
}

TEST_F(SynthToolTest, RepeatsAndEchoesExtendAnEffect) {
  SynthRun once = Render("layer\n  length 0.1\n  release 0.01\n", "once");
  SynthRun repeated = Render("layer\n  length 0.1\n  release 0.01\n  repeat 3 0.2\n", "repeated");
  SynthRun echoed = Render("layer\n  length 0.1\n  release 0.01\n  echo 0.2 0.5\n", "echoed");
  ASSERT_TRUE(once.wav && repeated.wav && echoed.wav);
  EXPECT_NEAR(once.wav->Seconds(), 0.11, 0.001);
  // Three soundings 0.2 s apart start at 0, 0.2 and 0.4 s, and the last one runs for its full 0.11
  // s.
  EXPECT_NEAR(repeated.wav->Seconds(), 0.4 + 0.11, 0.001);
  // Echoes of half the loudness each fade below -60 dB after ten repeats.
  EXPECT_NEAR(echoed.wav->Seconds(), 0.11 + 10 * 0.2, 0.001);
}

TEST_F(SynthToolTest, AMusicLoopLastsItsBarsAndNotesRingingPastTheEndWrapToTheStart) {
  // The loop opens with a rest of three beats, so any sound found there can only be the tail of
  // the A4 carried round from the end.
  SynthRun run = Render(
      "music\ntempo 120\nmeter 4\nbars 1\n"
      "instrument pad\n  wave sine\n  env 0.01 0.1 0.8 0.6\n  gate 1\n"
      "track pad\n  r:3 A4\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  ASSERT_TRUE(run.wav);
  const WavData& wav = *run.wav;
  EXPECT_EQ(wav.channels, 2);
  EXPECT_EQ(wav.Frames(), 88200u) << "four beats at 120 a minute";
  // The note starts at 1.5 s, is held 0.5 s and is released over the next 0.6 s: that
  // tail must sound at the start of the loop, as it will when the loop comes round.
  int early = 0;
  // Looks at the left channel for 0.3 s, the first half of the 0.6 s release.
  for (size_t i = 0; i < 0.3 * 44100; ++i) early = std::max(early, std::abs(static_cast<int>(wav.samples[i * 2])));
  EXPECT_GT(early, 1000);
  // Across the seam the wave moves no more than between its neighbouring samples.
  auto left = [&](size_t frame) { return static_cast<int>(wav.samples[(frame % wav.Frames()) * 2]); };
  int largestNearbyStep = 0;
  // Covers 100 steps on each side of the end, with the frame index wrapping to the start. The step
  // into frame 0 is left out because it is the seam itself, the value being judged.
  for (size_t f = wav.Frames() - 100; f < wav.Frames() + 100; ++f)
    if (f != wav.Frames()) largestNearbyStep = std::max(largestNearbyStep, std::abs(left(f) - left(f - 1)));
  // Without this, a silent stretch around the seam would pass the next check while proving
  // nothing.
  EXPECT_GT(largestNearbyStep, 0);
  EXPECT_LE(std::abs(left(0) - left(wav.Frames() - 1)), largestNearbyStep + 1);
}

TEST_F(SynthToolTest, TranspositionAndChordsChangeThePitch) {
  // Two beats at 60 a minute make a loop of 2 s, which the two-beat note fills with its gate of 1.
  // Only the track differs between the three sources.
  const std::string head = "music\ntempo 60\nmeter 2\nbars 1\ninstrument s\n  wave sine\n  gate 1\npattern a\n  C4:2\n";
  SynthRun base = Render(head + "track s\n  play a\n", "base");
  SynthRun octave = Render(head + "track s\n  play a+12\n", "octave");
  SynthRun written = Render(head + "track s\n  C5:2\n", "written");
  ASSERT_TRUE(base.wav && octave.wav && written.wav);
  // An octave doubles the frequency and so the number of sign changes. A ratio allows for the few
  // crossings gained or lost at the ends.
  EXPECT_NEAR(static_cast<double>(ZeroCrossings(*octave.wav)) / ZeroCrossings(*base.wav), 2.0, 0.02);
  EXPECT_EQ(octave.wav->samples, written.wav->samples) << "a+12 plays exactly C5";
}

TEST_F(SynthToolTest, TheSameSourceRendersTheSameSamples) {
  // Noise would show up a random seed that changed between runs. Each render is a separate
  // process, so equal samples also rule out a dependence on state left from an earlier one.
  const std::string source = "layer\n  wave noise\n  freq 8000\n  length 0.2\n  lowpass 3000 -> 300\n";
  SynthRun first = Render(source, "first");
  SynthRun second = Render(source, "second");
  ASSERT_TRUE(first.wav && second.wav);
  EXPECT_EQ(first.wav->samples, second.wav->samples);
}

}  // namespace
}  // namespace audiotest
