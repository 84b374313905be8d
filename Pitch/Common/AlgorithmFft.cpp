#include "Pitch/Common/AlgorithmFft.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <string>

namespace Common {

namespace {

constexpr int kLanes = 8;
// The early passes of a stretch of this many points run one after the other while it sits in
// the first-level cache: 256 points of eight lanes, real and imaginary, take 16 KiB.
constexpr int kCachedShift = 8;
constexpr int kCachedPoints = 1 << kCachedShift;
// Angles per period that the later passes take at a time: with a width of 4096, 64 points.
constexpr int kLateColumns = 4;

// Where point p sits in the work buffer: one spare entry after every kCachedPoints points, so
// that points a power of two apart do not all fall into the same few cache sets. Points of one
// stretch stay contiguous, and the distance between points a multiple of kCachedPoints apart
// is Padded of that multiple.
constexpr int Padded(int p) {
    return p + (p >> kCachedShift);
}

}  // namespace

Result<AlgorithmFft> AlgorithmFft::Create(int width) {
    if (width < 2 || !std::has_single_bit(static_cast<unsigned>(width))) {
        return Failure{"a transform width must be a power of two of at least 2, not " +
                       std::to_string(width)};
    }
    return AlgorithmFft(width);
}

AlgorithmFft::AlgorithmFft(int width) {
    _N = width;
    _logN = std::countr_zero(static_cast<unsigned>(width));
    BuildPermutationTable();
    BuildTwiddleFactors();
    BuildBatchTwiddles();
    _O.assign(static_cast<std::size_t>(_N), 0.0f);
    _X.resize(static_cast<std::size_t>(_N / 2));
}

void AlgorithmFft::Dispose() {
    _P = {};
    _T = {};
    _O = {};
    _X = {};
    _BW = {};
    _BX = {};
}

int AlgorithmFft::Permutate(int x) const {
    int reversed = 0;
    for (int i = 0; i < _logN; ++i) {
        reversed += ((x >> i) & 1) << (_logN - 1 - i);
    }
    return reversed;
}

void AlgorithmFft::BuildPermutationTable() {
    _P.resize(static_cast<std::size_t>(_N / 2));
    for (int k = 0; k < _N; k += 2) {
        _P[static_cast<std::size_t>(k / 2)] = {Permutate(k), Permutate(k + 1)};
    }
}

void AlgorithmFft::BuildTwiddleFactors() {
    _T.reserve(static_cast<std::size_t>((_logN - 1) * (_N / 4)));
    for (int m = 4; m <= _N; m <<= 1) {
        // The angle step and its multiples in single precision, the cosines in double: the
        // table the features were trained on.
        const float a = -6.2831855f / static_cast<float>(m);
        for (int k = 0; k < _N; k += m) {
            for (int j = 0; j < m / 2; j += 2) {
                const float w1 = static_cast<float>(std::cos(static_cast<double>(a * j)));
                const float w2 = static_cast<float>(std::cos(static_cast<double>(a * (j + 1))));
                _T.emplace_back(std::pair{(k + j) / 2, (k + j + m / 2) / 2}, std::pair{w1, w2});
            }
        }
    }
}

void AlgorithmFft::BuildBatchTwiddles() {
    // Taken from _T itself: the angles of a pass repeat in every block, and the first block's
    // records hold them all, two to a record.
    const std::size_t passLength = static_cast<std::size_t>(_N / 4);
    std::size_t pass = 0;
    for (int m = 4; m <= _N; m <<= 1, ++pass) {
        for (int j = 0; j < m / 2; ++j) {
            const float4& w = _T[pass * passLength + static_cast<std::size_t>(j / 2)].W4;
            const float sine = w[2 * (j % 2) + 1];
            _BW.insert(_BW.end(), {w[2 * (j % 2)], sine, sine * -1.0f});
        }
    }
}

AlgorithmFft::TFactor::TFactor(std::pair<int, int> i, std::pair<float, float> w)
    : I(i),
      W(w),
      W4{w.first, std::sqrt(1.0f - w.first * w.first), w.second,
         std::sqrt(1.0f - w.second * w.second)} {}

void AlgorithmFft::FirstPassJob::Execute(int k) const {
    const auto& p = P[static_cast<std::size_t>(k)];
    const float a = I[static_cast<std::size_t>(p.first)];
    const float b = I[static_cast<std::size_t>(p.second)];
    X[static_cast<std::size_t>(k)] = float4{a + b, 0.0f, a - b, 0.0f};
}

void AlgorithmFft::DftPassJob::Execute(int k) const {
    const TFactor& t = T[static_cast<std::size_t>(k)];
    float4& x1 = X[static_cast<std::size_t>(t.I.first)];
    float4& x2 = X[static_cast<std::size_t>(t.I.second)];
    // (w1 x2.first, w2 x2.second) as (cos*re - sin*im, cos*im + sin*re) for both values: the
    // cosines times x2, plus the signed sines times x2 with re and im swapped.
    const float4 cosines = __builtin_shufflevector(t.W4, t.W4, 0, 0, 2, 2);
    const float4 sines =
        __builtin_shufflevector(t.W4, t.W4, 1, 1, 3, 3) * float4{-1.0f, 1.0f, -1.0f, 1.0f};
    const float4 y = cosines * x2 + sines * __builtin_shufflevector(x2, x2, 1, 0, 3, 2);
    const float4 top = x1;
    x1 = top + y;
    x2 = top - y;
}

void AlgorithmFft::PostprocessJob::Execute(int k) const {
    const float4& x = X[static_cast<std::size_t>(k)];
    const auto square = [](float v) {
        return static_cast<float>(static_cast<double>(v) * static_cast<double>(v));
    };
    O[static_cast<std::size_t>(2 * k)] = square(x[0]) + square(x[1]);
    O[static_cast<std::size_t>(2 * k + 1)] = square(x[2]) + square(x[3]);
}

bool AlgorithmFft::Transform(std::span<const float> input) {
    if (_O.empty() || input.size() != _O.size()) {
        return false;
    }
    // Every entry is written by the first pass before it is read: the buffer needs no clearing.
    std::vector<float4>& X = _X;

    const FirstPassJob first{input, _P, X};
    for (int k = 0; k < _N / 2; ++k) {
        first.Execute(k);
    }

    const std::size_t passLength = static_cast<std::size_t>(_N / 4);
    for (int p = 0; p < _logN - 1; ++p) {
        const DftPassJob pass{std::span<const TFactor>(_T).subspan(p * passLength, passLength), X};
        for (std::size_t k = 0; k < passLength; ++k) {
            pass.Execute(static_cast<int>(k));
        }
    }

    const PostprocessJob post{X, _O};
    for (int k = 0; k < _N / 2; ++k) {
        post.Execute(k);
    }
    return true;
}

// The steps are inlined into the dispatched kernel so that they are built for its instruction set.
[[gnu::always_inline]] inline void AlgorithmFft::Butterfly(Point8& top, Point8& bottom,
                                                           const float* w) {
    const float8 re = w[0] * bottom.re + w[2] * bottom.im;
    const float8 im = w[0] * bottom.im + w[1] * bottom.re;
    const Point8 x1 = top;
    top = {x1.re + re, x1.im + im};
    bottom = {x1.re - re, x1.im - im};
}

[[gnu::always_inline]] inline void AlgorithmFft::FirstPass(Point8* X, const float* w4, int begin,
                                                           int end) {
    if (w4 == nullptr) {
        for (int i = begin; i < end; i += 2) {
            Point8* const x = X + Padded(i);
            const float8 a = x[0].re;
            const float8 b = x[1].re;
            x[0] = {a + b, float8{}};
            x[1] = {a - b, float8{}};
        }
        return;
    }
    // A copy the stores below cannot touch, so that the twiddles stay in registers.
    const float w[6] = {w4[0], w4[1], w4[2], w4[3], w4[4], w4[5]};
    for (int i = begin; i < end; i += 4) {
        Point8* const x = X + Padded(i);
        const float8 a = x[0].re;
        const float8 b = x[1].re;
        const float8 c = x[2].re;
        const float8 d = x[3].re;
        Point8 v[4] = {{a + b, float8{}}, {a - b, float8{}}, {c + d, float8{}}, {c - d, float8{}}};
        Butterfly(v[0], v[2], w);
        Butterfly(v[1], v[3], w + 3);
        x[0] = v[0];
        x[1] = v[1];
        x[2] = v[2];
        x[3] = v[3];
    }
}

[[gnu::always_inline]] inline void AlgorithmFft::Pass(Point8* X, const float* w, int m,
                                                      const Points& points) {
    // Angle by angle, so that each twiddle is broadcast once for all blocks.
    const int h = m / 2;
    const int apart = Padded(h);
    for (int first = points.firstAngle; first < h; first += points.anglePeriod) {
        for (int j = first; j < std::min(first + points.angleCount, h); ++j) {
            for (int k = points.begin + j; k < points.end; k += m) {
                Point8* const a = X + Padded(k);
                Butterfly(a[0], a[apart], w + 3 * j);
            }
        }
    }
}

[[gnu::always_inline]] inline void AlgorithmFft::PassPair(Point8* X, const float* wm,
                                                          const float* w2m, int m,
                                                          const Points& points) {
    const int h = m / 2;
    const int ph = Padded(h);
    const int pm = Padded(m);
    const int pmh = Padded(m + h);
    for (int first = points.firstAngle; first < h; first += points.anglePeriod) {
        for (int j = first; j < std::min(first + points.angleCount, h); ++j) {
            for (int k = points.begin + j; k < points.end; k += 2 * m) {
                Point8* const a = X + Padded(k);
                Point8 v[4] = {a[0], a[ph], a[pm], a[pmh]};
                Butterfly(v[0], v[1], wm + 3 * j);
                Butterfly(v[2], v[3], wm + 3 * j);
                Butterfly(v[0], v[2], w2m + 3 * j);
                Butterfly(v[1], v[3], w2m + 3 * (j + h));
                a[0] = v[0];
                a[ph] = v[1];
                a[pm] = v[2];
                a[pmh] = v[3];
            }
        }
    }
}

[[gnu::always_inline]] inline int AlgorithmFft::Passes(Point8* X, const float* w, int width, int m,
                                                       int reach, const Points& points) {
    while (m <= width) {
        const bool alone = std::countr_zero(static_cast<unsigned>(width / m)) % 2 == 0;
        if ((alone ? m : 2 * m) > reach) {
            break;
        }
        if (alone) {
            Pass(X, w + 3 * (m / 2 - 2), m, points);
            m *= 2;
        } else {
            PassPair(X, w + 3 * (m / 2 - 2), w + 3 * (m - 2), m, points);
            m *= 4;
        }
    }
    return m;
}

[[gnu::always_inline]] inline void AlgorithmFft::LoadSamples(const FrameGroup& g, int r,
                                                             float8 (&samples)[kLanes]) {
    // Unaligned and allowed to alias the floats it is read from, like the intrinsics' own type.
    using float8u = float __attribute__((vector_size(32), aligned(4), may_alias));
    float8 row[kLanes];
    float8 window{};
    if (g.window != nullptr && g.width >= kLanes) {
        window = *reinterpret_cast<const float8u*>(g.window + r);
    }
#pragma GCC unroll 8
    for (int lane = 0; lane < kLanes; ++lane) {
        row[lane] = float8{};
        if (lane >= g.lanes) {
            continue;
        }
        const float* from = g.frames + static_cast<std::ptrdiff_t>(lane) * g.hop + r;
        if (g.width >= kLanes) {
            row[lane] = *reinterpret_cast<const float8u*>(from);
            if (g.window != nullptr) {
                row[lane] *= window;
            }
        } else {
            // Widths 2 and 4 hold fewer samples than a row.
            for (int i = 0; i < g.width; ++i) {
                row[lane][i] = g.window != nullptr ? from[i] * g.window[i] : from[i];
            }
        }
    }
    Transpose8(row, samples);
}

[[gnu::always_inline]] inline void AlgorithmFft::Transpose8(const float8 (&row)[kLanes],
                                                            float8 (&column)[kLanes]) {
    // The usual eight by eight transpose: pairs of rows interleaved, then pairs of pairs, then
    // the 128-bit halves.
    float8 pairs[kLanes];
    for (int i = 0; i < kLanes; i += 2) {
        pairs[i] = __builtin_shufflevector(row[i], row[i + 1], 0, 8, 1, 9, 4, 12, 5, 13);
        pairs[i + 1] = __builtin_shufflevector(row[i], row[i + 1], 2, 10, 3, 11, 6, 14, 7, 15);
    }
    float8 quads[kLanes];
    for (int i = 0; i < kLanes; i += 4) {
        for (int k = 0; k < 2; ++k) {
            quads[i + 2 * k] =
                __builtin_shufflevector(pairs[i + k], pairs[i + k + 2], 0, 1, 8, 9, 4, 5, 12, 13);
            quads[i + 2 * k + 1] =
                __builtin_shufflevector(pairs[i + k], pairs[i + k + 2], 2, 3, 10, 11, 6, 7, 14, 15);
        }
    }
    for (int q = 0; q < 4; ++q) {
        column[q] = __builtin_shufflevector(quads[q], quads[q + 4], 0, 1, 2, 3, 8, 9, 10, 11);
        column[q + 4] = __builtin_shufflevector(quads[q], quads[q + 4], 4, 5, 6, 7, 12, 13, 14, 15);
    }
}

#if defined(SR_NO_TARGET_CLONES)
#define SR_AVX2_CLONE
#else
#define SR_AVX2_CLONE __attribute__((target_clones("avx2", "default")))
#endif

SR_AVX2_CLONE void AlgorithmFft::PowerSpectraOfGroup(const FrameGroup& g) {
    Point8* const X = g.X;
    // Sample r of every lane to the real part of point Permutate(r), eight samples at a time.
    for (int r = 0; r < g.width; r += kLanes) {
        float8 samples[kLanes];
        LoadSamples(g, r, samples);
        for (int q = 0; q < kLanes && r + q < g.width; q += 2) {
            const std::pair<int, int>& to = g.permutation[(r + q) / 2];
            X[Padded(to.first)].re = samples[q];
            X[Padded(to.second)].re = samples[q + 1];
        }
    }

    // Stretches of kCachedPoints points are closed under the early passes: each stretch runs
    // them all while it sits in the first-level cache. The span 4 pass joins the first when
    // the passes after it would otherwise start with one alone.
    const int block = std::min(g.width, kCachedPoints);
    const bool withSpan4 =
        g.width >= 4 && std::countr_zero(static_cast<unsigned>(g.width)) % 2 == 0;
    int late = withSpan4 ? 8 : 4;
    for (int begin = 0; begin < g.width; begin += block) {
        FirstPass(X, withSpan4 ? g.twiddles : nullptr, begin, begin + block);
        late = Passes(X, g.twiddles, g.width, withSpan4 ? 8 : 4, block,
                      {begin, begin + block, 0, block, block});
    }
    // The later passes pair points period apart and further, so the points whose angle lies in
    // [first, first + kLateColumns) modulo period are closed under them: a few kilobytes, which
    // also run all of the later passes in the cache.
    if (late <= g.width) {
        const int period = late / 2;
        const int columns = std::min(period, kLateColumns);
        for (int first = 0; first < period; first += columns) {
            Passes(X, g.twiddles, g.width, late, g.width, {0, g.width, first, columns, period});
        }
    }

    // Transform squares in double and rounds to float. The double square of a float is exact
    // (48 significant bits at most, exponents well inside double's range), so rounding it once
    // to float gives the float square, bit for bit, overflow, subnormals and NaNs included:
    // squaring in float is the same result at a third of the instructions. The two helpers are
    // inlined like the steps above, so that they too are built for the kernel's instructions.
    const auto power = [X](int bin, float8& to) __attribute__((always_inline)) {
        const Point8& x = X[Padded(bin)];
        to = x.re * x.re + x.im * x.im;
    };
    // As in LoadSamples, a fixed length makes a whole row's copy one store.
    const auto store =
        [](float* to, const float8& values, int count) __attribute__((always_inline)) {
        if (count == kLanes) {
            std::memcpy(to, &values, sizeof values);
        } else {
            std::memcpy(to, &values, sizeof(float) * static_cast<std::size_t>(count));
        }
    };
    // In locals: the byte copies of the stores could otherwise change them for all the compiler
    // knows, and they would be read again for every bin.
    float* const to = g.power;
    const std::ptrdiff_t binStride = g.binStride;
    const std::ptrdiff_t frameStride = g.frameStride;
    const int lanes = g.lanes;
    const int bins = g.bins;
    int bin = 0;
    if (frameStride != 1) {
        // Frame-major: eight bins of the eight frames turned into eight bins of each frame.
        for (; bin + kLanes <= bins; bin += kLanes) {
            float8 values[kLanes];
            for (int q = 0; q < kLanes; ++q) {
                power(bin + q, values[q]);
            }
            float8 frames[kLanes];
            Transpose8(values, frames);
            for (int lane = 0; lane < lanes; ++lane) {
                store(to + lane * frameStride + bin, frames[lane], kLanes);
            }
        }
    }
    for (; bin < bins; ++bin) {
        float8 values;
        power(bin, values);
        if (frameStride == 1) {
            store(to + bin * binStride, values, lanes);
        } else {
            for (int lane = 0; lane < lanes; ++lane) {
                to[bin * binStride + lane * frameStride] = values[lane];
            }
        }
    }
}

bool AlgorithmFft::PowerSpectra(std::span<const float> signal, int hop,
                                std::span<const float> window, int bins, std::span<float> power,
                                Layout layout) {
    if (_O.empty() || hop < 1 || (!window.empty() && window.size() != _O.size()) || bins < 1 ||
        bins > _N) {
        return false;
    }
    const std::size_t count = signal.size() < _O.size()
                                  ? 0
                                  : (signal.size() - _O.size()) / static_cast<std::size_t>(hop) + 1;
    if (power.size() != count * static_cast<std::size_t>(bins)) {
        return false;
    }
    _BX.resize(static_cast<std::size_t>(Padded(_N)));
    const bool frameMajor = layout == Layout::FrameMajor;
    for (std::size_t first = 0; first < count; first += kLanes) {
        const FrameGroup group{signal.data() + first * static_cast<std::size_t>(hop),
                               hop,
                               window.empty() ? nullptr : window.data(),
                               static_cast<int>(std::min<std::size_t>(kLanes, count - first)),
                               _N,
                               _P.data(),
                               _BW.data(),
                               _BX.data(),
                               power.data() + first * (frameMajor ? bins : 1),
                               frameMajor ? 1 : static_cast<int>(count),
                               frameMajor ? bins : 1,
                               bins};
        PowerSpectraOfGroup(group);
    }
    return true;
}

}  // namespace Common
