#include "tools/modeltrain/PianoSynthesis.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <random>

#include "tools/modeltrain/NoteRenderer.h"

namespace modeltrain {

namespace {

constexpr double kRate = NoteRenderer::kSampleRate;
// Partials stop short of the Nyquist frequency, and at this many.
constexpr double kHighestPartialHz = 7600.0;
constexpr int kMostPartials = 48;
constexpr double kAttackSeconds = 0.003;
constexpr double kDampedSeconds = 0.03;  // time constant of a released note
constexpr double kThumpSeconds = 0.006;

// A stiff string's inharmonicity: about 1e-4 around middle C, rising towards both ends of
// the keyboard (short thick strings in the treble, wound but short ones in the bass).
double Inharmonicity(int key, double stretch) {
    const double fromMiddle = (key - 60) / 48.0;
    return stretch * (0.00015 + 0.0009 * fromMiddle * fromMiddle);
}

// How long the fundamental rings (time constant): long in the bass, short in the treble.
double RingSeconds(int key, double ringing) {
    return ringing * std::clamp(6.0 * std::pow(2.0, -(key - 21) / 20.0), 0.25, 6.0);
}

void AddNote(const NoteEvent& note, const WindowCase& windowCase, std::vector<float>& out) {
    const double f0 =
        440.0 * std::pow(2.0, (note.key - 69 + windowCase.detuneCents / 100.0) / 12.0);
    const double b = Inharmonicity(note.key, windowCase.stretch);
    const double loudness = std::pow(note.velocity / 127.0, 1.6);
    // Soft notes are duller than loud ones.
    const double rolloff = windowCase.dullness * (1.9 - 0.8 * note.velocity / 127.0);
    const double ring = RingSeconds(note.key, windowCase.ringing);
    // Every note sounds the same each time it is struck: its draws are seeded by its key and
    // velocity.
    std::mt19937 random(static_cast<std::uint32_t>(note.key * 131 + note.velocity));
    std::uniform_real_distribution<double> phase(0.0, 2.0 * std::numbers::pi);
    const double strikeAt = std::uniform_real_distribution<double>(1.0 / 9.0, 1.0 / 7.0)(random);
    const double beatCents = std::uniform_real_distribution<double>(0.3, 2.0)(random);

    const long first = std::max(0L, std::lround(note.onset * kRate));
    const auto count = static_cast<long>(out.size());
    for (int n = 1; n <= kMostPartials; ++n) {
        const double hz = n * f0 * std::sqrt(1.0 + b * n * n);
        if (hz > kHighestPartialHz) {
            break;
        }
        const double amplitude =
            loudness * std::abs(std::sin(std::numbers::pi * n * strikeAt)) / std::pow(n, rolloff);
        const double decay = 1.0 / (ring / (1.0 + 0.25 * (n - 1)));
        for (int string = 0; string < 2; ++string) {
            const double stringHz = hz * std::pow(2.0, (string == 0 ? -1 : 1) * beatCents / 2400.0);
            // A rotating phasor and a falling level, started at the window's first sample of
            // the note (a note struck before the window is already that old there).
            const double firstAge = (static_cast<double>(first) - note.onset * kRate) / kRate;
            std::complex<double> phasor =
                std::polar(1.0, phase(random) + 2.0 * std::numbers::pi * stringHz * firstAge);
            const std::complex<double> turn =
                std::polar(1.0, 2.0 * std::numbers::pi * stringHz / kRate);
            double level = std::exp(-decay * firstAge -
                                    std::max(0.0, firstAge - note.duration) / kDampedSeconds);
            const double falling = std::exp(-decay / kRate);
            const double damping = std::exp(-1.0 / (kDampedSeconds * kRate));
            for (long i = first; i < count; ++i) {
                const double age = (static_cast<double>(i) - note.onset * kRate) / kRate;
                if (age - note.duration > 0.0) {
                    level *= damping;
                    if (level < 1e-6) {
                        break;
                    }
                }
                const double attack = std::min(1.0, age / kAttackSeconds);
                out[i] += static_cast<float>(0.25 * amplitude * level * attack * phasor.imag());
                phasor *= turn;
                level *= falling;
                if ((i & 1023) == 0) {
                    phasor /= std::abs(phasor);
                }
            }
        }
    }
    // The hammer's thump: a short burst of dull noise.
    std::normal_distribution<double> white(0.0, 1.0);
    double dull = 0.0;
    const long onsetSample = std::lround(note.onset * kRate);
    const long thumpEnd = std::min(count, onsetSample + 4 * std::lround(kThumpSeconds * kRate));
    for (long i = std::max(0L, onsetSample); i < thumpEnd; ++i) {
        dull = 0.8 * dull + 0.2 * white(random);
        out[i] += static_cast<float>(0.05 * loudness * dull *
                                     std::exp(-(i - onsetSample) / (kThumpSeconds * kRate)));
    }
}

}  // namespace

std::vector<float> SynthesisePiano(const WindowCase& windowCase, int samples) {
    std::vector<float> out(static_cast<std::size_t>(std::max(samples, 0)), 0.0f);
    for (const NoteEvent& note : windowCase.notes) {
        AddNote(note, windowCase, out);
    }
    return out;
}

}  // namespace modeltrain
