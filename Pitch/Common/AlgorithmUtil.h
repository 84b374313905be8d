#pragma once

#include <span>

#include "Pitch/Common/FloatGrid.h"

namespace Common {

// Array helpers of the front end.
class AlgorithmUtil {
  public:
    // The transpose: result[j, i] = A[i, j].
    static FloatGrid ChangeDime(const FloatGrid& A);

    // Running maximum in element order, starting from -1 and replaced only by a strictly greater
    // element: never below -1, and -1 for an empty array.
    static float FindMax(std::span<const float> array);
};

}  // namespace Common
