/*
 * Copies a grid into a new transposed one and scans a span for its maximum, without shared state.
 */
#include "Pitch/Common/AlgorithmUtil.h"

namespace Common {

FloatGrid AlgorithmUtil::ChangeDime(const FloatGrid& A) {
    FloatGrid result(A.Cols(), A.Rows());
    for (int i = 0; i < A.Rows(); ++i) {
        for (int j = 0; j < A.Cols(); ++j) {
            result.At(j, i) = A.At(i, j);
        }
    }
    return result;
}

float AlgorithmUtil::FindMax(std::span<const float> array) {
    float max = -1.0f;
    for (float v : array) {
        // A NaN compares false and is skipped; {-3, -2} still gives -1.
        if (v > max) {
            max = v;
        }
    }
    return max;
}

}  // namespace Common
