#pragma once

#include <span>

namespace Common {

// A transform that turns a block of real samples into its power spectrum.
class IDft {
  public:
    virtual ~IDft() = default;
    // The power of every bin of the last transformed block.
    virtual std::span<const float> Spectrum() const = 0;
    // False, with the spectrum unchanged, when the input is not one block of the width.
    virtual bool Transform(std::span<const float> input) = 0;
};

}  // namespace Common
