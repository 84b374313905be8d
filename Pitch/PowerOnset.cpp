/*
 * Finds onsets in a stream of block powers: Add keeps up to five changed powers, oldest first, and
 * compares the later four with the first.
 */
#include "Pitch/PowerOnset.h"

float PowerOnset::BlockPower(std::span<const float> block) {
    float power = 0.0f;
    for (std::size_t i = 0; i < block.size() / 2; ++i) {
        power += block[i] * block[i];
    }
    return power;
}

PowerOnset::Block PowerOnset::Add(float power) {
    if (power == lastPower) {
        return Block::Unchanged;
    }
    lastPower = power;
    totalPowerQueue.push_back(power);
    if (totalPowerQueue.size() < powerQueueNum) {
        return Block::Steady;
    }
    const float p0 = totalPowerQueue[0];
    const bool onset = totalPowerQueue[4] / p0 > 7.0f && totalPowerQueue[3] / p0 > 5.0f &&
                       totalPowerQueue[2] / p0 > 3.0f &&
                       static_cast<double>(totalPowerQueue[1]) / static_cast<double>(p0) > 1.2;
    if (onset) {
        // Starting afresh means the next onset needs five more changed powers, so one rise is not
        // reported again from overlapping windows.
        totalPowerQueue.clear();
        return Block::Onset;
    }
    totalPowerQueue.pop_front();
    return Block::Steady;
}
