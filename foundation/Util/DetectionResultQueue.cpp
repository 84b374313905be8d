/*
 * Guards a deque with one mutex, held for the length of a single call; a Snapshot followed by a
 * Clear is two steps, and a result can arrive between them.
 */
#include "foundation/Util/DetectionResultQueue.h"

void DetectionResultQueue::Enqueue(PitchDetectionResult result) {
    std::lock_guard<std::mutex> hold(lock_);
    results_.push_back(std::move(result));
}

std::vector<PitchDetectionResult> DetectionResultQueue::Snapshot() const {
    std::lock_guard<std::mutex> hold(lock_);
    return {results_.begin(), results_.end()};
}

void DetectionResultQueue::Clear() {
    std::lock_guard<std::mutex> hold(lock_);
    results_.clear();
}

bool DetectionResultQueue::IsEmpty() const {
    std::lock_guard<std::mutex> hold(lock_);
    return results_.empty();
}
