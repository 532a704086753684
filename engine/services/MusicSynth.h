#pragma once
#include <string>

namespace engine {

// The background tune: a gentle eight-second loop (arpeggiated chords over a soft bass) as a
// complete 16-bit mono WAV file in memory. It starts and ends in silence, so it loops cleanly.
std::string synthLoopWav(int sampleRate = 22050);

}  // namespace engine
