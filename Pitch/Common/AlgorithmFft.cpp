#include "Pitch/Common/AlgorithmFft.h"

#include <bit>
#include <cmath>

namespace Common {

AlgorithmFft::AlgorithmFft(int width) {
    if (width < 2 || !std::has_single_bit(static_cast<unsigned>(width))) {
        return;
    }
    _N = width;
    _logN = std::countr_zero(static_cast<unsigned>(width));
    BuildPermutationTable();
    BuildTwiddleFactors();
    _O.assign(static_cast<std::size_t>(_N), 0.0f);
}

void AlgorithmFft::Dispose() {
    _P = {};
    _T = {};
    _O = {};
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
    using mask4 = int __attribute__((vector_size(16)));
    const TFactor& t = T[static_cast<std::size_t>(k)];
    float4& x1 = X[static_cast<std::size_t>(t.I.first)];
    float4& x2 = X[static_cast<std::size_t>(t.I.second)];
    // (w1 x2.first, w2 x2.second) as (cos*re - sin*im, cos*im + sin*re) for both values: the
    // cosines times x2, plus the signed sines times x2 with re and im swapped.
    const float4 cosines = __builtin_shuffle(t.W4, mask4{0, 0, 2, 2});
    const float4 sines =
        __builtin_shuffle(t.W4, mask4{1, 1, 3, 3}) * float4{-1.0f, 1.0f, -1.0f, 1.0f};
    const float4 y = cosines * x2 + sines * __builtin_shuffle(x2, mask4{1, 0, 3, 2});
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
    std::vector<float4> X(static_cast<std::size_t>(_N / 2));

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

}  // namespace Common
