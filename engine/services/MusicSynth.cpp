/*
 * Computes a short tune as samples and wraps them in a WAV header. Notes are summed into one float
 * buffer, which is scaled by its peak only after the last note, so overlapping notes cannot clip.
 */
#include "engine/services/MusicSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace engine {
namespace {

// Each 12 steps double the pitch: 69 gives 440 Hz and 81 gives 880.
double freq(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

double triangle(double phase) {  // phase in cycles
    double f = phase - std::floor(phase);
    // Phase 0 gives 1, 0.25 gives 0 and 0.5 gives -1.
    return 4.0 * std::fabs(f - 0.5) - 1.0;
}

// Adds one note: a short attack, then an exponential fade, and a short release to zero.
void note(std::vector<float>& out, int rate, double start, double len, int midi, double gain, bool soft) {
    size_t from = size_t(start * rate), n = size_t(len * rate);
    double f = freq(midi);
    for (size_t i = 0; i < n && from + i < out.size(); ++i) {
        double t = double(i) / rate;
        // The fade still leaves about 5 percent at the note's end, which would click if cut off;
        // the 20 ms tail below takes it to zero.
        double env = std::min(1.0, t / 0.012) * std::exp(-3.0 * t / len);
        double tail = double(n - i) / rate;
        env *= std::min(1.0, tail / 0.02);
        double s = soft ? std::sin(2 * std::numbers::pi * f * t) : 0.7 * triangle(f * t) + 0.3 * std::sin(2 * std::numbers::pi * 2 * f * t);
        out[from + i] += float(gain * env * s);
    }
}

// WAV stores numbers low byte first, whatever the machine's own order.
void put16(std::string& s, uint16_t v) { s.push_back(char(v & 0xFF)), s.push_back(char(v >> 8)); }
void put32(std::string& s, uint32_t v) { put16(s, uint16_t(v & 0xFFFF)), put16(s, uint16_t(v >> 16)); }

}  // namespace

std::string synthLoopWav(int rate) {
    // Four bars of 2 s: C, A minor, F, G; eighth-note arpeggios above, half-note bass below.
    const int chords[4][4] = {{60, 64, 67, 72}, {57, 60, 64, 69}, {53, 57, 60, 65}, {55, 59, 62, 67}};
    const int pattern[8] = {0, 1, 2, 3, 2, 1, 2, 1};
    const double bar = 2.0, step = bar / 8;
    std::vector<float> mix(size_t(4 * bar * rate), 0.0f);
    for (int b = 0; b < 4; ++b) {
        for (int i = 0; i < 8; ++i)
            note(mix, rate, b * bar + i * step, step * 0.95, chords[b][pattern[i]] + 12, 0.22, false);
        note(mix, rate, b * bar, bar / 2 * 0.97, chords[b][0] - 12, 0.30, true);
        // Seven semitones above the first bass note, a fifth.
        note(mix, rate, b * bar + bar / 2, bar / 2 * 0.97, chords[b][0] - 12 + 7, 0.25, true);
    }
    float peak = 0;
    for (float v : mix) peak = std::max(peak, std::fabs(v));
    // The loudest sample lands at 80 percent of full scale; a silent mix gets 0 instead of a
    // division by zero.
    const double scale = peak > 0 ? 0.8 * 32767 / peak : 0;

    const uint32_t dataBytes = uint32_t(mix.size() * 2);
    std::string wav;
    wav.reserve(44 + dataBytes);
    wav += "RIFF";
    // The size field leaves out its own 8 leading bytes: 44 - 8 = 36.
    put32(wav, 36 + dataBytes);
    wav += "WAVEfmt ";
    put32(wav, 16);
    put16(wav, 1);  // PCM
    put16(wav, 1);  // mono
    put32(wav, uint32_t(rate));
    put32(wav, uint32_t(rate) * 2);
    put16(wav, 2);
    put16(wav, 16);
    wav += "data";
    put32(wav, dataBytes);
    for (float v : mix) put16(wav, uint16_t(int16_t(std::lround(v * scale))));
    return wav;
}

}  // namespace engine
