/*
 * Checks what callers of the pool rely on: a future delivers its task's value or exception,
 * destroying the pool first runs what is queued, and a parallel-for returns after its last element
 * is done. Pools of one worker are used where a lost or occupied worker has to show.
 */
#include "platform/jobs/ThreadPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace {

TEST(ThreadPool, TasksAreAwaitedWithTheirValues) {
    jobs::ThreadPool pool(3);
    std::vector<std::future<int>> results;
    for (int i = 0; i < 50; ++i) {
        results.push_back(pool.submit([i] { return i * i; }));
    }
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(results[i].get(), i * i);
    }
}

TEST(ThreadPool, ExceptionStaysInTheFuture) {
    jobs::ThreadPool pool(1);
    auto failing = pool.submit([]() -> int { throw std::runtime_error("bad"); });
    EXPECT_THROW(failing.get(), std::runtime_error);
    // The pool has a single worker, so this second task finishes only if the exception did not end
    // that worker.
    EXPECT_EQ(pool.submit([] { return 7; }).get(), 7);
}

TEST(ThreadPool, QueuedTasksRunBeforeShutdown) {
    std::atomic<int> ran{0};
    {
        jobs::ThreadPool pool(1);
        for (int i = 0; i < 20; ++i) {
            // The futures are dropped, so the wait for all 20 tasks happens in the pool's
            // destructor. The counter lives outside the block because the tasks refer to it until
            // then.
            pool.submit([&ran] { ++ran; });
        }
    }
    EXPECT_EQ(ran.load(), 20);
}

TEST(ThreadPool, ParallelForVisitsEveryIndexOnceBeforeReturning) {
    jobs::ThreadPool pool(4);
    // The sizes cover no elements, fewer than the 4 workers, and counts that 4 does not divide,
    // such as 229 = 4 * 57 + 1.
    for (std::size_t size : {0u, 1u, 3u, 5u, 229u, 10007u}) {
        std::vector<float> values(size, 1.0f);
        // Adding to the value makes a second visit visible: index 3 gives 4 after one visit and 7
        // after two.
        pool.parallelFor(values, [](std::size_t i, float& v) { v += static_cast<float>(i); });
        for (std::size_t i = 0; i < size; ++i) {
            ASSERT_EQ(values[i], 1.0f + static_cast<float>(i)) << "size " << size << " index " << i;
        }
    }
}

// The detection loop runs as a pool task and computes its bands with a parallel-for; with
// every worker taken by such a task the caller must still finish the work alone.
TEST(ThreadPool, ParallelForInsideATaskOfABusyPoolCompletes) {
    jobs::ThreadPool pool(1);
    auto outer = pool.submit([&pool] {
        std::vector<float> values(1000, 0.0f);
        pool.parallelFor(values, [](std::size_t, float& v) { v = 2.0f; });
        float sum = 0;
        for (float v : values) {
            sum += v;
        }
        return sum;
    });
    EXPECT_EQ(outer.get(), 2000.0f);
}

}  // namespace
