/*
 * Converts between pitches and notes, and finds the pitch of a block by comparing it with itself
 * shifted by a trial period. Create checks the settings before the constructor builds the tables
 * of trial pitches. DetectPitch checks length and level, DetectPitchLo picks a coarse candidate
 * from the samplesLo curve, and DetectPitchHi refines it on samplesHi. A result of 0 means that no
 * pitch was found. The coarse scan writes to m_detectCurve and the fine one to m_peakBuf, so one
 * object cannot run two detections at once.
 */
#include "Pitch/PitchDsp.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <string_view>

namespace {

// Pitch classes counted from A, the lowest key of the piano.
constexpr std::array<std::string_view, 12> kSharpNames = {"A",  "A#", "B", "C",  "C#", "D",
                                                          "D#", "E",  "F", "F#", "G",  "G#"};
constexpr std::array<std::string_view, 12> kFlatNames = {"A",  "Bb", "B", "C",  "Db", "D",
                                                         "Eb", "E",  "F", "Gb", "G",  "Ab"};

}  // namespace

std::optional<std::string> PitchDsp::GetNoteName(int note, bool sharps, bool showOctave) {
    if (note < kMinMidiNote || note > kMaxMidiNote) {
        return std::nullopt;
    }
    const auto pitchClass = static_cast<std::size_t>((note - kMinMidiNote) % 12);
    std::string name(sharps ? kSharpNames[pitchClass] : kFlatNames[pitchClass]);
    if (showOctave) {
        // Octave numbers change at C although the name tables start at A: note 59 gives 47 / 12 =
        // 3 for B3, and note 60 gives 4 for C4.
        name += std::to_string((note - 12) / 12);
    }
    return name;
}

double PitchDsp::FractionalNote(float pitch) {
    // Anchored at 55 Hz as note 33: 440 Hz is three octaves higher, so 36 + 33 = 69.
    return 12.0 * std::log2(static_cast<double>(pitch) / 55.0) + 33.0;
}

bool PitchDsp::InRange(float pitch) {
    // NaN fails both comparisons and therefore counts as out of range.
    return pitch >= kMinPitch && pitch <= kMaxPitch;
}

float PitchDsp::PitchToMidiNote(float pitch) {
    if (!InRange(pitch)) {
        return 0.0f;
    }
    return static_cast<float>(FractionalNote(pitch));
}

bool PitchDsp::PitchToMidiNote(float pitch, int& note, int& cents) {
    if (!InRange(pitch)) {
        note = 0;
        cents = 0;
        return false;
    }
    const double f = FractionalNote(pitch);
    // Adding 0.5 before truncation rounds to the nearest note. The cents are the note minus the
    // pitch, so a value of 69.25 gives note 69 and -25 cents.
    note = static_cast<int>(f + 0.5);
    cents = static_cast<int>((note - f) * 100.0);
    return true;
}

namespace {

// A coarse candidate counts when it repeats this closely (the best possible is 0).
constexpr float kMaxDetectRatio = 0.2f;
// Of the candidates scoring within this of the best, the highest pitch is taken.
constexpr float kSubharmonicMargin = 0.03f;

}  // namespace

Result<PitchDsp> PitchDsp::Create(double sampleRate, float minPitch, float maxPitch,
                                  float detectLevelThreshold) {
    // The conditions here are negated comparisons so that NaN is refused too. The constructor
    // relies on them when it divides by the minimum pitch and takes the logarithm of the range.
    if (!(sampleRate > 0)) {
        return Failure{"a pitch tracker needs a sample rate above 0"};
    }
    if (!(minPitch >= kMinPitch && maxPitch > minPitch && maxPitch <= sampleRate / 4)) {
        return Failure{
            "a pitch tracker's range runs from 20 Hz up to a quarter of the sample "
            "rate, not from " +
            std::to_string(minPitch) + " to " + std::to_string(maxPitch) + " Hz"};
    }
    if (!(detectLevelThreshold >= 0)) {
        return Failure{"a pitch tracker's detection level is 0 or more"};
    }
    return PitchDsp(sampleRate, minPitch, maxPitch, detectLevelThreshold);
}

// The compared block spans one period of the lowest pitch: 44100 Hz and 50 Hz give 882 samples.
// The other block lengths derive from m_blockLen44 and the curve's size from m_numCourseSteps, so
// those two members must be declared before their dependents.
PitchDsp::PitchDsp(double sampleRate, float minPitch, float maxPitch, float detectLevelThreshold)
    : m_sampleRate(sampleRate),
      m_minPitch(minPitch),
      m_maxPitch(maxPitch),
      m_minNote(static_cast<int>(PitchToMidiNote(minPitch) + 0.5f) + 2),
      m_maxNote(static_cast<int>(PitchToMidiNote(maxPitch) + 0.5f) - 2),
      m_detectLevelThreshold(detectLevelThreshold),
      m_blockLen44(static_cast<int>(sampleRate / minPitch + 0.5)),
      m_blockLen14(m_blockLen44 / 4),
      m_blockLen24(m_blockLen44 / 2),
      m_blockLen34(m_blockLen44 * 3 / 4),
      m_numCourseSteps(static_cast<int>(kCourseOctaveSteps * std::log2(maxPitch / minPitch) + 0.5) +
                       3),
      m_detectCurve(static_cast<std::size_t>(m_numCourseSteps)),
      m_peakBuf(kScanHiSize),
      m_scanHiOffset(kScanHiSize) {
    // From just above the maximum pitch downwards, 1/96 octave apart.
    for (int k = 0; k < m_numCourseSteps; ++k) {
        // Step 1 is the maximum pitch itself. A range of 50 to 1600 Hz is five octaves, hence 480
        // + 3 entries, the last lying one step below 50 Hz.
        const double freq = maxPitch * std::pow(2.0, (1.0 - k) / kCourseOctaveSteps);
        m_pCourseFreq.push_back(static_cast<float>(freq));
        m_pCourseFreqOffset.push_back(sampleRate / freq);
    }
    for (int i = 0; i < kScanHiSize; ++i) {
        // Entry 15 has factor 1, the coarse pitch itself; DetectPitchHi turns an index back into a
        // pitch with the same 15.
        m_scanHiOffset[static_cast<std::size_t>(i)] =
            static_cast<float>(std::pow(static_cast<double>(kScanHiFreqStep), 15 - i));
    }
}

// Covers both scans: the fine one accepts pitches down to m_minPitch / kScanHiFreqStep, and the
// last coarse offset is the longest because the coarse pitches fall. DetectPitch sizes its input
// check by this.
double PitchDsp::LongestOffset() const {
    const double fine = m_sampleRate * kScanHiFreqStep / m_minPitch;
    return std::max(fine, m_pCourseFreqOffset.back());
}

// Inverse of FractionalNote within its limits: note 69 gives 55 * 2^3 = 440 Hz. Notes below 33 or
// above the maximum pitch give 0.
float PitchDsp::MidiNoteToPitch(float note) const {
    if (note < 33.0f) {
        return 0.0f;
    }
    const auto pitch = static_cast<float>(55.0 * std::pow(2.0, (note - 33.0) / 12.0));
    return pitch > m_maxPitch ? 0.0f : pitch;
}

// Cubic through the two middle points: x = 0 gives y1 and x = 1 gives y2, while y0 and y3 only
// shape the slopes.
float PitchDsp::InterpolateHermite(float y0, float y1, float y2, float y3, float x) {
    const float c1 = (y2 - y0) / 2.0f;
    const float c2 = y0 - 2.5f * y1 + 2.0f * y2 - y3 / 2.0f;
    const float c3 = (y3 - y0) / 2.0f + 1.5f * (y1 - y2);
    return ((c3 * x + c2) * x + c1) * x + y1;
}

float PitchDsp::InterpolateLinear(float y0, float y1, float x) {
    return y0 * (1.0f - x) + y1 * x;
}

double PitchDsp::CreateSineWave(std::span<float> buffer, float frequency, double sampleRate,
                                float amplitude, double startAngle) {
    const double step = 2.0 * std::numbers::pi * frequency / sampleRate;
    double angle = startAngle;
    for (float& sample : buffer) {
        sample = static_cast<float>(amplitude * std::sin(angle));
        angle += step;
    }
    // This is the angle of the sample after the buffer; passing it as the next startAngle
    // continues the wave without a jump.
    return angle;
}

// One sample reaching the level is enough. numSamples must lie between 0 and the span's size,
// which DetectPitch checks first.
bool PitchDsp::LevelIsAbove(std::span<const float> samples, int numSamples, float level) {
    const std::span<const float> first = samples.first(static_cast<std::size_t>(numSamples));
    return std::any_of(first.begin(), first.end(),
                       [level](float x) { return std::fabs(x) >= level; });
}

float PitchDsp::DetectPitch(std::span<const float> samplesLo, std::span<const float> samplesHi,
                            int numSamples) {
    // The compared block, the longest period a scan tries, and the neighbours the
    // interpolation reads.
    const std::size_t needed =
        static_cast<std::size_t>(m_blockLen44) + static_cast<std::size_t>(LongestOffset()) + 4;
    // The sign is tested before the cast, which would turn a negative count into a huge one. The
    // furthest read is in SumAbsDiffHermite, at m_blockLen44 plus the whole offset plus 2.
    if (numSamples < 0 || static_cast<std::size_t>(numSamples) < needed ||
        samplesLo.size() < static_cast<std::size_t>(numSamples) ||
        samplesHi.size() < static_cast<std::size_t>(numSamples)) {
        return 0.0f;
    }
    if (!LevelIsAbove(samplesLo, numSamples, m_detectLevelThreshold) &&
        !LevelIsAbove(samplesHi, numSamples, m_detectLevelThreshold)) {
        return 0.0f;
    }
    return DetectPitchLo(samplesLo.first(static_cast<std::size_t>(numSamples)),
                         samplesHi.first(static_cast<std::size_t>(numSamples)));
}

float PitchDsp::DetectPitchLo(std::span<const float> samplesLo, std::span<const float> samplesHi) {
    std::fill(m_detectCurve.begin(), m_detectCurve.end(), 1.0f);
    float best = 1.0f;
    for (std::size_t k = 0; k < m_detectCurve.size(); ++k) {
        m_detectCurve[k] = RatioAbsDiffLinear(samplesLo, m_pCourseFreqOffset[k]);
        best = std::min(best, m_detectCurve[k]);
    }
    if (best > kMaxDetectRatio) {
        return 0.0f;
    }
    // The highest candidate close to the best that is a dip of the curve: a period's multiples
    // repeat as well as the period itself, and a short lag on a slow wave differs little
    // without being a period.
    for (std::size_t k = 1; k < m_detectCurve.size(); ++k) {
        // The scan runs from high pitch to low, so the first match is the highest. With a best of
        // 0.05, ratios up to 0.08 qualify, provided the curve is falling there; the inner loop
        // then follows it down to the bottom of the dip.
        if (m_detectCurve[k] <= best + kSubharmonicMargin &&
            m_detectCurve[k] < m_detectCurve[k - 1]) {
            while (k + 1 < m_detectCurve.size() && m_detectCurve[k + 1] < m_detectCurve[k]) {
                ++k;
            }
            return DetectPitchHi(samplesHi, m_pCourseFreq[k]);
        }
    }
    // Reached when the lowest ratio sits in entry 0, above the maximum pitch, and no later dip
    // comes close to it.
    return 0.0f;
}

float PitchDsp::DetectPitchHi(std::span<const float> samplesHi, float coarsePitch) {
    for (std::size_t i = 0; i < m_peakBuf.size(); ++i) {
        const double pitch = coarsePitch * m_scanHiOffset[i];
        // Pitches more than one fine step outside the range get the largest float, so they lose to
        // real sums and no offset exceeds LongestOffset.
        m_peakBuf[i] = pitch > m_maxPitch * kScanHiFreqStep || pitch < m_minPitch / kScanHiFreqStep
                           ? std::numeric_limits<float>::max()
                           : SumAbsDiffHermite(samplesHi, m_sampleRate / pitch);
    }
    const auto top = static_cast<std::size_t>(std::min_element(m_peakBuf.begin(), m_peakBuf.end()) -
                                              m_peakBuf.begin());
    double index = static_cast<double>(top);
    // A parabola through the lowest sum and its neighbours places the fine step between them.
    if (top > 0 && top + 1 < m_peakBuf.size()) {
        // Doubles keep the sum of two out-of-range neighbours from overflowing. Sums of 4, 1 and 2
        // give a curvature of 4 and a shift of 0.5 * 2 / 4 = 0.25 towards the lower neighbour.
        const double s0 = m_peakBuf[top - 1], s1 = m_peakBuf[top], s2 = m_peakBuf[top + 1];
        const double curvature = s0 - 2.0 * s1 + s2;
        if (curvature > 0) {
            index += 0.5 * (s0 - s2) / curvature;
        }
    }
    return static_cast<float>(coarsePitch *
                              std::pow(static_cast<double>(kScanHiFreqStep), 15.0 - index));
}

// Dividing by the summed levels keeps the result between 0 and 1 at any loudness, which lets
// DetectPitchLo use fixed limits. An offset of 100.25 mixes 75% of sample i + 100 with 25% of the
// next.
float PitchDsp::RatioAbsDiffLinear(std::span<const float> samples, double offset) const {
    const auto whole = static_cast<std::size_t>(offset);
    const auto x = static_cast<float>(offset - static_cast<double>(whole));
    double difference = 0;
    double level = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(m_blockLen44); ++i) {
        const float later = InterpolateLinear(samples[i + whole], samples[i + whole + 1], x);
        difference += std::fabs(samples[i] - later);
        level += std::fabs(samples[i]) + std::fabs(later);
    }
    // Silence would be 0 / 0; it scores 1, the worst ratio, and so fails the detection limit.
    return level > 0 ? static_cast<float>(difference / level) : 1.0f;
}

// The sum is not scaled by level, so it only ranks offsets over the same samples, as DetectPitchHi
// does.
float PitchDsp::SumAbsDiffHermite(std::span<const float> samples, double offset) const {
    const auto whole = static_cast<std::size_t>(offset);
    const auto x = static_cast<float>(offset - static_cast<double>(whole));
    double difference = 0;
    // From the second sample on, so that the interpolation has a neighbour on either side.
    for (std::size_t i = 1; i <= static_cast<std::size_t>(m_blockLen44); ++i) {
        const std::size_t j = i + whole;
        const float later =
            InterpolateHermite(samples[j - 1], samples[j], samples[j + 1], samples[j + 2], x);
        difference += std::fabs(samples[i] - later);
    }
    return static_cast<float>(difference);
}
