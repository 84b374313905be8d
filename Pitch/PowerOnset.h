#pragma once

#include <deque>
#include <span>

// Onsets from the rise of block power: over five blocks of new data the power must climb to
// more than 1.2, 3, 5 and 7 times the oldest one's.
class PowerOnset {
  public:
    enum class Block {
        Unchanged,  // same power as the block before: no new data
        Steady,
        Onset,
    };

    // The power of a block: the sum of squares of its first half.
    static float BlockPower(std::span<const float> block);

    // power: a BlockPower.
    Block Add(float power);

  private:
    static constexpr std::size_t powerQueueNum = 5;

    float lastPower = 0.0f;
    std::deque<float> totalPowerQueue;
};
