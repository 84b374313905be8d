/*
 * Checks the order, the capacity bound and the thread use of LockedQueue, with detection results
 * as its items. Each result carries its own number as its probability, so a test can tell from any
 * item taken out which push it came from. The bound is tried on local queues of several capacities
 * and on the shared queue in CommonParams. The last test runs a producer thread against a consumer
 * that also copies and clears.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "foundation/Bean/PitchDetectionResult.h"
#include "foundation/Util/CommonParams.h"
#include "foundation/Util/LockedQueue.h"

namespace {

// The number is stored as a float, which is exact for the values used here (below 20000), so
// equality checks are sound. The single bean lets a reader check that an item arrived with its
// list intact.
PitchDetectionResult Numbered(int n) {
    PitchDetectionResult result;
    result.SetProbability(static_cast<float>(n));
    result.SetPitched(true);
    result.GetPitchs().push_back({"C4", 0.5f, n % 32});
    return result;
}

TEST(ResultQueue, KeepsOrder) {
    LockedQueue<PitchDetectionResult> queue;
    for (int n = 0; n < 3; ++n) {
        queue.Enqueue(Numbered(n));
    }
    EXPECT_EQ(queue.Copy().size(), 3u);
    EXPECT_EQ(queue.TryDequeue()->GetProbability(), 0.0f);
    EXPECT_EQ(queue.TryDequeue()->GetProbability(), 1.0f);
    queue.Clear();
    EXPECT_FALSE(queue.TryDequeue().has_value());
}

// One capacity case. The oldest number kept is pushed minus kept when anything is kept: 11 pushes
// into 4 places leave 7, 8, 9 and 10.
struct Bound {
    const char* name;
    std::size_t capacity;
    int pushed;
    std::size_t kept;
    float oldestKept;
};

class ResultQueueBound : public testing::TestWithParam<Bound> {};

TEST_P(ResultQueueBound, KeepsTheNewestUpToItsCapacity) {
    LockedQueue<PitchDetectionResult> queue(GetParam().capacity);
    for (int n = 0; n < GetParam().pushed; ++n) {
        queue.Enqueue(Numbered(n));
    }
    ASSERT_EQ(queue.Count(), GetParam().kept);
    // A queue without slots keeps nothing, and front() or back() on the empty copy would be
    // undefined.
    if (GetParam().kept == 0) {
        return;
    }
    const std::vector<PitchDetectionResult> items = queue.Copy();
    EXPECT_EQ(items.front().GetProbability(), GetParam().oldestKept);
    EXPECT_EQ(items.back().GetProbability(), static_cast<float>(GetParam().pushed - 1));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ResultQueueBound,
    testing::Values(Bound{"BelowTheBound", 4, 3, 3, 0.0f}, Bound{"AtTheBound", 4, 4, 4, 0.0f},
                    Bound{"PastTheBound", 4, 11, 4, 7.0f}, Bound{"OneSlot", 1, 5, 1, 4.0f},
                    Bound{"NoSlot", 0, 5, 0, 0.0f},
                    Bound{"Unbounded", LockedQueue<PitchDetectionResult>::kUnbounded, 1000, 1000,
                          0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// The queue the detection worker fills: left undrained (no judge takes from it), it holds the
// newest 256 results and no more.
TEST(ResultQueue, TheSharedQueueKeepsItsNewest256) {
    // The queue lives in a process-wide object, so it is reset before the test and again after it
    // to keep the 1000 pushes from other tests.
    CommonParams::ResetForTests();
    LockedQueue<PitchDetectionResult>& queue = CommonParams::Instance().PitchDetectionResultQueue;
    for (int n = 0; n < 1000; ++n) {
        queue.Enqueue(Numbered(n));
    }
    ASSERT_EQ(queue.Count(), 256u);
    // Numbers 0 to 743 were pushed out, so the oldest one left is 744.
    EXPECT_EQ(queue.TryDequeue()->GetProbability(), 1000.0f - 256.0f);
    CommonParams::ResetForTests();
}

// One worker fills the queue while the main thread takes from it, copies it and now and then
// empties it: every item seen is whole and in order.
TEST(ResultQueue, OneProducerAndAConsumerThatAlsoEmptiesIt) {
    constexpr int kItems = 20000;
    LockedQueue<PitchDetectionResult> queue;
    std::atomic<bool> done{false};
    std::thread producer([&] {
        for (int n = 0; n < kItems; ++n) {
            queue.Enqueue(Numbered(n));
        }
        // Set only after the last Enqueue, so a consumer that sees it knows that no more items
        // will come.
        done = true;
    });
    float last = -1.0f;
    int taken = 0;
    // The flag is read before the count. In the other order the queue could look empty just before
    // the last push, and the loop would end with an item left.
    for (int round = 0; !done || queue.Count() > 0; ++round) {
        if (round % 97 == 0) {
            queue.Clear();
            continue;
        }
        if (round % 13 == 0) {
            for (const PitchDetectionResult& r : queue.Copy()) {
                ASSERT_EQ(r.GetPitchs().size(), 1u);
            }
        }
        if (const auto r = queue.TryDequeue()) {
            // Numbers must rise but need not be consecutive, because Clear drops whatever is
            // waiting.
            ASSERT_GT(r->GetProbability(), last);
            ASSERT_EQ(r->GetPitchs().size(), 1u);
            last = r->GetProbability();
            ++taken;
        }
    }
    producer.join();
    EXPECT_GT(taken, 0);
    EXPECT_EQ(queue.Count(), 0u);
}

}  // namespace
