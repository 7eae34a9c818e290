// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Each effect is a few oscillators with pitch and loudness envelopes, or
// filtered noise; everything is computed in double precision and rounded once.
#include "sound_synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "content/sound_list.h"

namespace assetgen {

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double RATE = SAMPLE_RATE;

using Buffer = std::vector<double>;

Buffer silence(double seconds) { return Buffer(size_t(seconds * RATE), 0.0); }

// A fixed noise source, so that every build makes the same files.
struct Noise {
    uint32_t state = 0x9E3779B9u;
    double next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return double(state) / 2147483648.0 - 1.0;
    }
};

// Adds a tone whose frequency and loudness follow the given functions of
// time (seconds since its start); partials adds harmonics of falling weight.
template <typename Freq, typename Amp>
void addTone(Buffer& out, double start, double length, Freq freq, Amp amp, int partials = 1) {
    double phase = 0;
    size_t first = size_t(start * RATE), n = size_t(length * RATE);
    for (size_t i = 0; i < n && first + i < out.size(); ++i) {
        double t = double(i) / RATE;
        phase += 2.0 * PI * freq(t) / RATE;
        double v = 0, norm = 0;
        for (int k = 1; k <= partials; ++k) {
            double w = 1.0 / double(k * k);
            v += w * std::sin(phase * k);
            norm += w;
        }
        out[first + i] += amp(t) * v / norm;
    }
}

// Smooth start, exponential tail.
double envelope(double t, double attack, double decay) {
    if (t < attack) return std::sin(0.5 * PI * t / attack);
    return std::exp(-(t - attack) / decay);
}

// Scales to the given peak and fades the last 30 ms out smoothly, so that no
// sound ends with a click.
std::vector<int16_t> finish(Buffer b, double peak) {
    double top = 1e-9;
    for (double v : b) top = std::max(top, std::fabs(v));
    size_t fade = std::min(b.size(), size_t(0.03 * RATE));
    for (size_t i = 0; i < fade; ++i) b[b.size() - 1 - i] *= 0.5 - 0.5 * std::cos(PI * double(i) / double(fade));
    std::vector<int16_t> out(b.size());
    for (size_t i = 0; i < b.size(); ++i)
        out[i] = int16_t(std::lround(std::clamp(b[i] / top * peak, -1.0, 1.0) * 32767.0));
    return out;
}

// A cluster of bubbles bursting: falling sine chirps with a click each.
Buffer pops() {
    Buffer b = silence(0.34);
    Noise noise;
    const double starts[] = {0.0, 0.055, 0.115};
    const double pitch[] = {1150, 1480, 980};
    const double level[] = {1.0, 0.7, 0.5};
    for (int k = 0; k < 3; ++k) {
        double f0 = pitch[k];
        addTone(
            b, starts[k], 0.16, [f0](double t) { return f0 * (0.35 + 0.65 * std::exp(-t / 0.018)); },
            [k, &level](double t) { return level[k] * envelope(t, 0.0015, 0.035); });
        size_t first = size_t(starts[k] * RATE);
        for (size_t i = 0; i < size_t(0.004 * RATE); ++i)
            b[first + i] += level[k] * 0.5 * noise.next() * std::exp(-double(i) / (0.0012 * RATE));
    }
    return b;
}

// A tone whose pitch glides from f0 to f1 while a vibrato makes it wobble.
Buffer wobble(double length, double f0, double f1, double rate, double depth, double decay) {
    Buffer b = silence(length);
    addTone(
        b, 0.0, length,
        [=](double t) {
            double glide = f0 + (f1 - f0) * std::min(1.0, t / (length * 0.6));
            return glide * (1.0 + depth * std::sin(2.0 * PI * rate * t));
        },
        [=](double t) { return envelope(t, 0.008, decay); }, 3);
    return b;
}

// Paper sliding and flipping: noise through a resonant band-pass whose
// centre rises and falls.
Buffer pageTurn() {
    const double length = 0.42;
    Buffer b = silence(length);
    Noise noise;
    double low = 0, band = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        double t = double(i) / RATE;
        double centre = 700.0 + 2600.0 * std::sin(PI * std::min(1.0, t / length)) * (t < 0.25 ? t / 0.25 : 1.0);
        double f = 2.0 * std::sin(PI * centre / RATE), q = 0.35;
        double x = noise.next();
        low += f * band;
        double high = x - low - q * band;
        band += f * high;
        double amp = std::sin(PI * std::min(1.0, t / length)) * (1.0 - 0.6 * t / length);
        // The flap: a short burst near the end.
        double flap = std::exp(-std::pow((t - 0.30) / 0.012, 2.0)) * 1.4;
        b[i] = band * (amp + flap);
    }
    return b;
}

// A short pluck: a bright attack with a few partials that die quickly.
Buffer pick(double f, double length) {
    Buffer b = silence(length);
    const double ratios[] = {1.0, 2.0, 3.01, 4.2};
    const double weights[] = {1.0, 0.45, 0.22, 0.12};
    for (int k = 0; k < 4; ++k) {
        double fk = f * ratios[k], wk = weights[k], dk = 0.045 / double(k + 1);
        addTone(
            b, 0.0, length, [fk](double) { return fk; }, [wk, dk](double t) { return wk * envelope(t, 0.001, dk); });
    }
    Noise noise;
    for (size_t i = 0; i < size_t(0.003 * RATE); ++i) b[i] += 0.3 * noise.next() * (1.0 - double(i) / (0.003 * RATE));
    return b;
}

// A bell-like note: inharmonic partials with long, staggered decays.
void addBell(Buffer& b, double start, double f, double level, double decay) {
    const double ratios[] = {1.0, 2.0, 3.0, 4.16, 5.43};
    const double weights[] = {1.0, 0.5, 0.28, 0.16, 0.08};
    for (int k = 0; k < 5; ++k) {
        double fk = f * ratios[k], wk = weights[k] * level, dk = decay / (1.0 + 0.6 * k);
        addTone(
            b, start, std::min(decay * 5.0, double(b.size()) / RATE - start),
            [fk](double t) { return fk * (1.0 + 0.002 * std::sin(2.0 * PI * 5.0 * t)); },
            [wk, dk](double t) { return wk * envelope(t, 0.004, dk); });
    }
}

// Rising arpeggio, then the chord held and fading: longer than a second.
Buffer levelUp() {
    Buffer b = silence(2.3);
    const double notes[] = {523.25, 659.25, 783.99, 1046.5};  // C5 E5 G5 C6
    for (int k = 0; k < 4; ++k) addBell(b, 0.11 * k, notes[k], 0.8, 0.22);
    const double chord[] = {523.25, 659.25, 783.99, 1046.5, 1318.5};
    for (int k = 0; k < 5; ++k) addBell(b, 0.48, chord[k], k == 4 ? 0.35 : 0.6, 0.55);
    // A soft pad under the chord.
    for (double f : {261.63, 392.0})
        addTone(
            b, 0.44, 1.85, [f](double) { return f; },
            [](double t) { return 0.25 * std::min(1.0, t / 0.08) * std::exp(-t / 0.7); }, 4);
    return b;
}

}  // namespace

std::vector<int16_t> synthesiseEffect(int slot) {
    switch (slot) {
        case br::GAME_SOUND_POPS: return finish(pops(), 0.80);
        case br::GAME_SOUND_WOBBLE_1: return finish(wobble(0.26, 420, 660, 16, 0.05, 0.09), 0.62);
        case br::GAME_SOUND_WOBBLE_2: return finish(wobble(0.30, 640, 380, 14, 0.06, 0.10), 0.62);
        case br::GAME_SOUND_WOBBLE_3: return finish(wobble(0.32, 520, 780, 11, 0.08, 0.11), 0.62);
        case br::GAME_SOUND_WOBBLE_4: return finish(wobble(0.42, 330, 196, 9, 0.07, 0.16), 0.66);
        case br::GAME_SOUND_PAGE_TURN: return finish(pageTurn(), 0.55);
        case br::GAME_SOUND_FIRST_PICK: return finish(pick(880, 0.12), 0.60);
        case br::GAME_SOUND_FIRST_PICK + 1: return finish(pick(1174.7, 0.11), 0.58);
        case br::GAME_SOUND_FIRST_PICK + 2: return finish(pick(1568, 0.10), 0.55);
        default: return finish(levelUp(), 0.78);
    }
}

}  // namespace assetgen
