#pragma once

#include <span>
#include <utility>
#include <vector>

#include "Pitch/Common/IDft.h"

namespace Common {

// Radix-2 power spectrum of a real block, the transform the transcription model's features were
// made with. Each work item handles two complex values at once; the loops are written as job
// records so that each item only touches its own entries.
class AlgorithmFft final : public IDft {
  public:
    // width must be a power of two of at least 2; any other width gives a transform that
    // refuses every input.
    explicit AlgorithmFft(int width);

    std::span<const float> Spectrum() const override { return _O; }
    bool Transform(std::span<const float> input) override;
    // Releases the tables and the spectrum; later transforms are refused.
    void Dispose();

    int Width() const { return _N; }

  private:
    // Two complex values (re, im, re, im) in one SIMD register: element-wise IEEE operations,
    // so the sums and products are those of the scalar arithmetic, bit for bit.
    using float4 = float __attribute__((vector_size(16)));

    struct TFactor {
        TFactor(std::pair<int, int> i, std::pair<float, float> w);
        std::pair<int, int> I;      // work-buffer entries of the butterfly
        std::pair<float, float> W;  // cosines of two consecutive angles
        // (cos a, sin a, cos b, sin b), the sines taken as the positive root; worked out once
        // with the table rather than in every butterfly.
        float4 W4;
    };

    // The two-point transforms of the bit-reversed input pairs.
    struct FirstPassJob {
        std::span<const float> I;
        std::span<const std::pair<int, int>> P;
        std::span<float4> X;
        void Execute(int k) const;
    };

    // Two butterflies of one pass.
    struct DftPassJob {
        std::span<const TFactor> T;
        std::span<float4> X;
        void Execute(int k) const;
    };

    // Power of the two complex values of one work entry.
    struct PostprocessJob {
        std::span<const float4> X;
        std::span<float> O;
        void Execute(int k) const;
    };

    int Permutate(int x) const;
    void BuildPermutationTable();
    void BuildTwiddleFactors();

    int _N = 0;
    int _logN = 0;
    std::vector<std::pair<int, int>> _P;
    std::vector<TFactor> _T;
    std::vector<float> _O;
};

}  // namespace Common
