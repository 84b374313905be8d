/*
 * Lends front ends from an idle list under a mutex that is held only to take or return one, so
 * threads compute features in parallel.
 */
#include "FrontEndPool.h"

std::vector<float> FrontEndPool::Features(std::span<const float> audio) {
    std::unique_ptr<LogMelFrontEnd> frontEnd = Borrow();
    const std::optional<Common::FloatGrid> features = frontEnd->Features(audio);
    GiveBack(std::move(frontEnd));
    if (!features) {
        return {};
    }
    // Copied out row by row, as the grid dies with this call.
    return {features->Data().begin(), features->Data().end()};
}

std::unique_ptr<LogMelFrontEnd> FrontEndPool::Borrow() {
    {
        const std::lock_guard lock(mutex_);
        if (!idle_.empty()) {
            std::unique_ptr<LogMelFrontEnd> frontEnd = std::move(idle_.back());
            idle_.pop_back();
            return frontEnd;
        }
    }
    // Built after the lock is released, so other threads needn't wait for it.
    return std::make_unique<LogMelFrontEnd>();
}

void FrontEndPool::GiveBack(std::unique_ptr<LogMelFrontEnd> frontEnd) {
    const std::lock_guard lock(mutex_);
    idle_.push_back(std::move(frontEnd));
}
