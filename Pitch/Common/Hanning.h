#pragma once

#include "Pitch/Common/RaisedCosineWindow.h"

namespace Common {

// The Hann window: w[i] = 0.5 - 0.5 cos(2 pi i / (n - 1)), zero at both ends.
class Hanning : public RaisedCosineWindow {
  public:
    Hanning() : RaisedCosineWindow(0.5, 0.5, 2048) {}
    Hanning(float Wp, float Ws) : RaisedCosineWindow(0.5, 0.5, Wp, Ws) {}
};

}  // namespace Common
