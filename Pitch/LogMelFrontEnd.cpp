/*
 * Turns a block of kSampleCount samples into mel band levels in decibels. The constructor builds
 * the filter tables once, which later calls just read. Features takes the data through Spectra
 * (padding and windowed power spectra), MelProjection (one weighted sum per band and frame) and
 * powerToData, which rewrites the grid in place. CalculationData stops after Spectra and asks for
 * the other layout. Both paths use the one transform object dft.
 */
#include "Pitch/LogMelFrontEnd.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "Pitch/Common/AlgorithmUtil.h"
#include "Pitch/Common/Hanning.h"

using Common::AlgorithmUtil;
using Common::FloatGrid;

namespace {

constexpr int kMelPointCount = LogMelFrontEnd::kBandCount + 2;
constexpr double kMelLowHz = 30.0;
constexpr double kMelHighHz = 8000.0;
constexpr int kPad = LogMelFrontEnd::DEFAULT_BUFFER_SIZE / 2;
// Twice the 3.90625 Hz bin spacing: the filter bank is built on doubled frequencies.
constexpr float kDoubledBinHz = 7.8125f;

// For example, 700 Hz gives 2595 * log10(2), about 781.2 mel; MelToHz is the exact algebraic
// inverse.
double HzToMel(double hz) {
    return 2595.0 * std::log10(1.0 + hz / 700.0);
}
double MelToHz(double mel) {
    return 700.0 * (std::pow(10.0, mel / 2595.0) - 1.0);
}

}  // namespace

LogMelFrontEnd::LogMelFrontEnd(ParallelFor parallelFor)
    : parallelFor_(std::move(parallelFor)),
      w(Common::Hanning().Get_Win(DEFAULT_BUFFER_SIZE)),
      fftfreqs(kBinCount),
      weights(kBandCount, kBinCount),
      dft(Common::AlgorithmFft::Create(DEFAULT_BUFFER_SIZE).value()) {
    // The order matters: InitializationParameters reads mel_f, fdiff and enorm, which LoadTables
    // fills.
    LoadTables();
    InitializationParameters();
}

// Spaces the band edges evenly in mel, so they lie further apart in Hz as they rise. Filter i uses
// the points i, i + 1 and i + 2, hence two more points than bands. The tables fdiff and enorm grow
// by appending, so this must run once per object.
void LogMelFrontEnd::LoadTables() {
    // Computed in double and stored as float; the ends are exactly 30 and 8000 Hz.
    std::vector<double> hz(kMelPointCount);
    const double low = HzToMel(kMelLowHz);
    const double step = (HzToMel(kMelHighHz) - low) / (kMelPointCount - 1);
    for (int i = 0; i < kMelPointCount; ++i) {
        hz[static_cast<std::size_t>(i)] = MelToHz(low + step * i);
    }
    // The trip through log10 and pow can be off by a rounding error, so the ends are set outright.
    hz.front() = kMelLowHz;
    hz.back() = kMelHighHz;

    mel_f.assign(hz.begin(), hz.end());
    for (std::size_t i = 0; i + 1 < hz.size(); ++i) {
        fdiff.push_back(static_cast<float>(hz[i + 1] - hz[i]));
    }
    for (std::size_t i = 0; i + 2 < hz.size(); ++i) {
        // Scales a filter by the inverse of its width, so wide high bands do not outweigh narrow
        // low ones. Edges at 100 and 130 Hz give 2 / 30, about 0.067.
        enorm.push_back(static_cast<float>(2.0 / (hz[i + 2] - hz[i])));
    }
}

void LogMelFrontEnd::InitializationParameters() {
    for (int j = 0; j < kBinCount; ++j) {
        fftfreqs[static_cast<std::size_t>(j)] = static_cast<float>(j) * kDoubledBinHz;
    }
    std::vector<std::vector<float>> ramps(kMelPointCount, std::vector<float>(kBinCount));
    for (int i = 0; i < kMelPointCount; ++i) {
        const float doubled =
            mel_f[static_cast<std::size_t>(i)] + mel_f[static_cast<std::size_t>(i)];
        for (int j = 0; j < kBinCount; ++j) {
            ramps[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] =
                doubled - fftfreqs[static_cast<std::size_t>(j)];
        }
    }
    for (int i = 0; i < kBandCount; ++i) {
        const auto b = static_cast<std::size_t>(i);
        for (int j = 0; j < kBinCount; ++j) {
            const auto k = static_cast<std::size_t>(j);
            // The triangle is the smaller of a rising and a falling ramp, cut off at zero. The
            // ramps use doubled frequencies but fdiff does not, so the peak is 2 before enorm.
            // With points 100, 110 and 130, a table frequency of 210 gives lower 10 / 10 = 1 and
            // upper 50 / 20 = 2.5, so v is 1; at 220 both are 2.
            const float lower = -ramps[b][k] / fdiff[b];
            const float upper = ramps[b + 2][k] / fdiff[b + 1];
            float v = upper < lower ? upper : lower;
            if (!(v > 0.0f)) {
                v = 0.0f;
            }
            weights.At(i, j) = v * enorm[b];
        }
    }
    // The non-zero stretch of each filter, all that the projection needs to visit.
    const auto nonZero = [](float v) { return v != 0.0f; };
    for (int i = 0; i < kBandCount; ++i) {
        const std::span<const float> row = std::as_const(weights).Row(i);
        const auto first = std::find_if(row.begin(), row.end(), nonZero);
        // The end is one past the last non-zero bin: a row 0 0 3 5 0 gives first 2 and end 4. In
        // an all-zero row the backward search ends at the row's start, and max lifts it to first,
        // leaving an empty range instead of a reversed one.
        const auto end = std::max(first, std::find_if(row.rbegin(), row.rend(), nonZero).base());
        firstBin_.push_back(static_cast<int>(first - row.begin()));
        endBin_.push_back(static_cast<int>(end - row.begin()));
    }
}

std::optional<FloatGrid> LogMelFrontEnd::Features(std::span<const float> inputBuffer) {
    // The projection takes the spectra frame by frame, so they are made in that layout rather
    // than transposed from the spectrogram.
    const std::optional<FloatGrid> spectra =
        Spectra(inputBuffer, Common::AlgorithmFft::Layout::FrameMajor);
    if (!spectra) {
        return std::nullopt;
    }
    FloatGrid mel = MelProjection(*spectra);
    powerToData(mel);
    return AlgorithmUtil::ChangeDime(mel);
}

std::optional<FloatGrid> LogMelFrontEnd::CalculationData(std::span<const float> inputBuffer) {
    return Spectra(inputBuffer, Common::AlgorithmFft::Layout::BinMajor);
}

std::optional<FloatGrid> LogMelFrontEnd::Spectra(std::span<const float> inputBuffer,
                                                 Common::AlgorithmFft::Layout layout) {
    const int n = kSampleCount;
    // The mirror indexing below counts on this exact length, so shorter and longer blocks are both
    // refused.
    if (inputBuffer.size() != static_cast<std::size_t>(n)) {
        return std::nullopt;
    }
    // Reflect padding: the edge samples themselves are not repeated.
    std::vector<float> padded(static_cast<std::size_t>(n + 2 * kPad));
    // With a pad of 3, the samples a b c d e become d c b a b c d e d c b.
    for (int i = 0; i < kPad; ++i) {
        padded[static_cast<std::size_t>(i)] = inputBuffer[static_cast<std::size_t>(kPad - i)];
        padded[static_cast<std::size_t>(kPad + n + i)] =
            inputBuffer[static_cast<std::size_t>(n - 2 - i)];
    }
    std::copy(inputBuffer.begin(), inputBuffer.end(), padded.begin() + kPad);

    // Framing, window and transform in one batch: bit for bit one Transform per windowed frame
    // of ProcessData.
    const bool binMajor = layout == Common::AlgorithmFft::Layout::BinMajor;
    // The transform writes into flat storage, so the grid's shape has to agree with the layout
    // passed along.
    FloatGrid spectra(binMajor ? kBinCount : kFrameCount, binMajor ? kFrameCount : kBinCount);
    dft.PowerSpectra(padded, DEFAULT_OVERLAP, w, kBinCount, spectra.Data(), layout);
    return spectra;
}

FloatGrid LogMelFrontEnd::ProcessData(std::span<const float> inputData) {
    const int length = static_cast<int>(inputData.size());
    // A window of 8 and a hop of 4 over 18 samples give 10 / 4 + 1 = 3 frames, and the last 2
    // samples are left out. The length test is needed because 7 samples would give -1 / 4 + 1 = 1,
    // a frame reaching past the input.
    const int count =
        length < DEFAULT_BUFFER_SIZE ? 0 : (length - DEFAULT_BUFFER_SIZE) / DEFAULT_OVERLAP + 1;
    FloatGrid frames(count, DEFAULT_BUFFER_SIZE);
    for (int t = 0; t < count; ++t) {
        const auto from =
            inputData.subspan(static_cast<std::size_t>(DEFAULT_OVERLAP * t), DEFAULT_BUFFER_SIZE);
        std::copy(from.begin(), from.end(), frames.Row(t).begin());
    }
    return frames;
}

void LogMelFrontEnd::NativeArrayDotJob::Execute(int band) const {
    const auto b = static_cast<std::size_t>(band);
    const std::span<const float> filter = A.Row(band);
    for (int t = 0; t < B.Rows(); ++t) {
        const std::span<const float> spectrum = B.Row(t);
        float sum = 0.0f;
        for (int j = firstBin[b]; j < endBin[b]; ++j) {
            sum += filter[static_cast<std::size_t>(j)] * spectrum[static_cast<std::size_t>(j)];
        }
        // A band writes to its own row of C and nowhere else, so bands can run at the same time
        // without a lock.
        C[b * static_cast<std::size_t>(B.Rows()) + static_cast<std::size_t>(t)] = sum;
    }
}

FloatGrid LogMelFrontEnd::MelProjection(const FloatGrid& spectra) const {
    FloatGrid mel(kBandCount, spectra.Rows());
    // Spectra of another width leave the result all zero, since the filter's bin ranges would not
    // fit them.
    if (spectra.Cols() != kBinCount) {
        return mel;
    }
    const NativeArrayDotJob job{weights, spectra, firstBin_, endBin_, mel.Data()};
    // The body refers to job on this stack frame, so parallelFor_ must not return before the last
    // band is done.
    const std::function<void(int)> body = [&job](int band) { job.Execute(band); };
    if (parallelFor_) {
        parallelFor_(kBandCount, body);
    } else {
        for (int band = 0; band < kBandCount; ++band) {
            body(band);
        }
    }
    return mel;
}

void LogMelFrontEnd::powerToData(FloatGrid& array) {
    const std::span<float> values = array.Data();
    for (float& v : values) {
        // The lower bound keeps log10 finite: silence becomes 10 * log10(1e-10) = -100 dB.
        const float clamped = std::max(std::abs(v), 1e-10f);
        v = static_cast<float>(std::log10(static_cast<double>(clamped))) * 10.0f;
    }
    // The floor is relative to the whole grid, not to a frame or band, so it has to wait until all
    // values are in decibels. A peak of 20 dB raises whatever lies below 20 - kTopDb to that
    // level.
    const float floor = AlgorithmUtil::FindMax(values) - kTopDb;
    for (float& v : values) {
        if (v < floor) {
            v = floor;
        }
    }
}
