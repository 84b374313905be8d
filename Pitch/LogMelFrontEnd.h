#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "Pitch/Common/AlgorithmFft.h"
#include "Pitch/Common/FloatGrid.h"

// The transcription model's features: one second of sound (16 000 samples at 16 000 Hz) becomes
// 32 frames of 229 log-mel values. The numbers, their order and their precision follow the
// model's training pipeline exactly; a change here changes what the model hears.
// One object serves one detection at a time.
class LogMelFrontEnd {
  public:
    // Runs body(0) .. body(count - 1), each item exactly once, and returns when all are done.
    // The items of one call are independent and may run on several threads.
    using ParallelFor = std::function<void(int count, const std::function<void(int)>& body)>;

    static constexpr int DEFAULT_BUFFER_SIZE = 4096;  // frame and transform width
    static constexpr int DEFAULT_OVERLAP = 512;       // hop between frame starts
    static constexpr int kSampleCount = 16000;        // one second at 16 000 Hz
    static constexpr int kFrameCount = 32;
    static constexpr int kBinCount = DEFAULT_BUFFER_SIZE / 2 + 1;
    static constexpr int kBandCount = 229;
    static constexpr float kTopDb = 80.0f;

    // parallelFor runs the per-band mel projection; without one the bands run in turn on the
    // calling thread.
    explicit LogMelFrontEnd(ParallelFor parallelFor = {});

    // float[32, 229], row t the band values of frame t in decibels; nothing unless the input
    // holds exactly 16 000 samples.
    std::optional<Common::FloatGrid> Features(std::span<const float> inputBuffer);

    // float[2049, 32] power spectrogram, bin-major; nothing unless the input holds exactly
    // 16 000 samples.
    std::optional<Common::FloatGrid> CalculationData(std::span<const float> inputBuffer);
    // Reflect-padded samples cut into frames of 4096 every 512 samples: float[frames, 4096].
    static Common::FloatGrid ProcessData(std::span<const float> inputData);
    // Frame spectra float[32, 2049] through the mel filter bank: float[229, 32].
    Common::FloatGrid MelProjection(const Common::FloatGrid& spectra) const;
    // In place: power to decibels, floored 80 dB below the loudest value.
    static void powerToData(Common::FloatGrid& array);

    std::span<const float> MelFrequencies() const { return mel_f; }
    std::span<const float> MelSpacing() const { return fdiff; }
    std::span<const float> BandNorms() const { return enorm; }
    // float[229, 2049], the filter of band i in row i.
    const Common::FloatGrid& Weights() const { return weights; }

  private:
    // One band of the projection: C[b * frames + t] = sum over j, in increasing j, of
    // A[b, j] * B[t, j]. Only the band's non-zero weights are visited: the skipped terms are
    // exact zeros, so the sums are those of the full product.
    struct NativeArrayDotJob {
        const Common::FloatGrid& A;
        const Common::FloatGrid& B;
        std::span<const int> firstBin;
        std::span<const int> endBin;
        std::span<float> C;
        void Execute(int band) const;
    };

    // The 32 frames' power spectra in the layout asked for: float[2049, 32] bin-major or
    // float[32, 2049] frame-major; nothing unless the input holds exactly 16 000 samples.
    std::optional<Common::FloatGrid> Spectra(std::span<const float> inputBuffer,
                                             Common::AlgorithmFft::Layout layout);
    void LoadTables();
    void InitializationParameters();

    ParallelFor parallelFor_;
    std::vector<float> w;
    std::vector<float> fftfreqs;
    std::vector<float> mel_f;
    std::vector<float> fdiff;
    std::vector<float> enorm;
    Common::FloatGrid weights;
    // Per band, the first and one past the last bin with a non-zero weight.
    std::vector<int> firstBin_;
    std::vector<int> endBin_;
    Common::AlgorithmFft dft;
};
