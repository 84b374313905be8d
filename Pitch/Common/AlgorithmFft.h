#pragma once

#include <span>
#include <utility>
#include <vector>

#include "Pitch/Common/IDft.h"
#include "platform/Result.h"

namespace Common {

// Radix-2 power spectrum of a real block, the transform the transcription model's features were
// made with. Each work item handles two complex values at once; the loops are written as job
// records so that each item only touches its own entries.
class AlgorithmFft final : public IDft {
  public:
    // A transform of `width` samples, a power of two of at least 2; any other width is refused.
    static Result<AlgorithmFft> Create(int width);

    std::span<const float> Spectrum() const override { return _O; }
    bool Transform(std::span<const float> input) override;
    // Where PowerSpectra puts bin b of frame f.
    enum class Layout {
        BinMajor,    // power[b * frameCount + f]
        FrameMajor,  // power[f * bins + b]
    };
    // The power spectra of the frames of signal, each bit for bit what Transform gives for that
    // frame: frame f is the Width() samples from f * hop on, each multiplied by window[j]
    // unless the window is empty, and there are as many frames as fit in the signal; bins
    // 0 .. bins - 1 of each. Frames run several at a time, one per SIMD lane, so every lane
    // does Transform's scalar operations in Transform's order. Refuses a hop below 1, a window
    // of another size than the width, bins outside 1 .. Width() and a power of another size
    // than bins * frameCount; leaves Spectrum as it was.
    bool PowerSpectra(std::span<const float> signal, int hop, std::span<const float> window,
                      int bins, std::span<float> power, Layout layout);
    // Releases the tables, the spectrum and the work buffers; later transforms are refused.
    void Dispose();

    int Width() const { return _N; }

  private:
    explicit AlgorithmFft(int width);

    // Two complex values (re, im, re, im) in one SIMD register: element-wise IEEE operations,
    // so the sums and products are those of the scalar arithmetic, bit for bit.
    using float4 = float __attribute__((vector_size(16)));
    // Eight frames' values of one sample or bin, one frame per lane, for PowerSpectra.
    using float8 = float __attribute__((vector_size(32)));
    // One complex value of eight frames. Aligned by hand: where the build targets no AVX a
    // 32-byte vector type is aligned to 16 bytes only, and the AVX kernel needs 32.
    struct alignas(32) Point8 {
        float8 re;
        float8 im;
    };
    // Up to eight frames of PowerSpectra, one per lane.
    struct FrameGroup {
        const float* frames;  // the first frame of the group
        int hop;              // from one frame's start to the next
        const float* window;  // null for none
        int lanes;
        int width;
        const std::pair<int, int>* permutation;
        const float* twiddles;  // _BW
        Point8* X;              // the work buffer, with its spare entries
        float* power;           // power[bin * binStride + lane * frameStride], one stride 1
        int binStride;
        int frameStride;
        int bins;
    };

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

    // The batched transform's steps. Every lane does Transform's butterfly, with the twiddle
    // w = (cos, sin, -sin) broadcast: the same products and sums in the same order.
    static void Butterfly(Point8& top, Point8& bottom, const float* w);
    // The points of [begin, end) that a pass visits: those of the angles (j in the pass's
    // butterflies k + j, k + j + m / 2) in [firstAngle, firstAngle + angleCount) plus multiples
    // of anglePeriod. Passes are closed on such sets, so the sets can run one after the other.
    struct Points {
        int begin;
        int end;
        int firstAngle;
        int angleCount;
        int anglePeriod;
    };
    // The two-point transforms of points [begin, end), whose real parts hold the samples in
    // bit-reversed order, and then the pass of span 4 with its twiddles w4 unless null.
    static void FirstPass(Point8* X, const float* w4, int begin, int end);
    // The pass of span m.
    static void Pass(Point8* X, const float* w, int m, const Points& points);
    // The passes of span m and 2m, four points at a time: the four values stay in registers
    // from one pass to the next.
    static void PassPair(Point8* X, const float* wm, const float* w2m, int m, const Points& points);
    // Runs the passes from span m on while a pass (or pair of passes) spans no more than reach
    // points; returns the span of the first pass not run. The passes go in pairs, the first one
    // alone when their number is odd.
    static int Passes(Point8* X, const float* w, int width, int m, int reach, const Points& points);
    // Samples r .. r + 7 of the group's frames, sample r + q of every lane in samples[q]; lanes
    // past the group and samples past the width are zeros.
    static void LoadSamples(const FrameGroup& group, int r, float8 (&samples)[8]);
    // columns[q][l] = rows[l][q].
    static void Transpose8(const float8 (&rows)[8], float8 (&columns)[8]);
    // Built once for AVX2 and once for the baseline, chosen when the program loads.
    static void PowerSpectraOfGroup(const FrameGroup& group);

    int Permutate(int x) const;
    void BuildPermutationTable();
    void BuildTwiddleFactors();
    void BuildBatchTwiddles();

    int _N = 0;
    int _logN = 0;
    std::vector<std::pair<int, int>> _P;
    std::vector<TFactor> _T;
    std::vector<float> _O;
    // Transform's work buffer, kept from one transform to the next.
    std::vector<float4> _X;
    // The twiddles of _T by pass and angle for PowerSpectra, three floats each: cosine, sine
    // and the sine times -1 that the real part takes. The pass of span m (4, 8, .. _N) starts at
    // entry m / 2 - 2 and holds its m / 2 angles in order.
    std::vector<float> _BW;
    // PowerSpectra's work buffer, made on its first use and kept.
    std::vector<Point8> _BX;
};

}  // namespace Common
