#pragma once

#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "Pitch/LogMelFrontEnd.h"

// The detector's front end for callers on several threads: a front end serves one window at a
// time, so each call borrows an idle one (or makes one) and gives it back afterwards.
class FrontEndPool {
  public:
    // float[32 x 229] of the detector's features, row by row; empty unless audio holds exactly
    // one second at 16 kHz.
    std::vector<float> Features(std::span<const float> audio);

  private:
    std::unique_ptr<LogMelFrontEnd> Borrow();
    void GiveBack(std::unique_ptr<LogMelFrontEnd> frontEnd);

    std::mutex mutex_;
    std::vector<std::unique_ptr<LogMelFrontEnd>> idle_;
};
