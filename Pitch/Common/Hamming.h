#pragma once

#include "Pitch/Common/RaisedCosineWindow.h"

namespace Common {

// The Hamming window: w[i] = 0.54 - 0.46 cos(2 pi i / (n - 1)).
class Hamming : public RaisedCosineWindow {
  public:
    Hamming() : RaisedCosineWindow(0.54, 0.46, 0) {}
    Hamming(float Wp, float Ws) : RaisedCosineWindow(0.54, 0.46, Wp, Ws) {}
};

}  // namespace Common
