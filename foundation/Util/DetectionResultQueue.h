#pragma once

#include <deque>
#include <mutex>
#include <vector>

#include "Pitch/PitchDetectionResult.h"

// Detection results waiting for the judges: the detection worker adds, the main thread copies
// and empties. One lock guards every operation, so a result added during a copy is either in
// the copy or seen by the next one, never lost half-way.
class DetectionResultQueue {
  public:
    void Enqueue(PitchDetectionResult result);
    // The waiting results, oldest first; the queue keeps them.
    std::vector<PitchDetectionResult> Snapshot() const;
    void Clear();
    bool IsEmpty() const;

  private:
    mutable std::mutex lock_;
    std::deque<PitchDetectionResult> results_;
};
