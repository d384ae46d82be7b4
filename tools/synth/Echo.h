#pragma once
// A feedback echo: every repeat `feedback` times as loud as the one before.
#include <cstddef>
#include <vector>

namespace synth {

// On a sound with an end: the buffer grows to hold the echoes until they fade out.
void AddEchoLinear(std::vector<float>& samples, std::size_t delaySamples, float feedback);
// On a loop: echoes that pass the end come round to the start, as they would when the
// loop plays again, so the loop joins without a jump.
void AddEchoCircular(std::vector<float>& samples, std::size_t delaySamples, float feedback);

}  // namespace synth
