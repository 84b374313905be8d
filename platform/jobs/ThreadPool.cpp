/*
 * Workers sleep on one condition variable and take tasks from a queue guarded by one mutex. Loops
 * are cut into chunks that the caller and queued helpers claim from a shared counter, so the
 * caller can do all the work itself if no worker is free. Destruction waits until the queue is
 * drained.
 */
#include "platform/jobs/ThreadPool.h"

#include <algorithm>
#include <atomic>

namespace jobs {

namespace {

// Shared by the caller and the helpers of one parallelFor; helpers that start after the work
// is gone find no chunk left and never touch the body or the values.
struct ParallelRun {
    std::size_t count = 0;
    const std::function<void(std::size_t)>* body = nullptr;
    std::size_t chunkSize = 1;
    std::size_t chunkCount = 0;
    std::atomic<std::size_t> nextChunk{0};
    std::size_t finishedChunks = 0;
    std::mutex mutex;
    std::condition_variable finished;

    void runChunks() {
        for (;;) {
            // The atomic step gives each chunk to one thread. The counter may run past chunkCount,
            // which just ends that thread's part.
            const std::size_t chunk = nextChunk.fetch_add(1);
            if (chunk >= chunkCount) {
                return;
            }
            const std::size_t begin = chunk * chunkSize;
            const std::size_t end = std::min(count, begin + chunkSize);
            for (std::size_t i = begin; i < end; ++i) {
                (*body)(i);
            }
            std::lock_guard lock(mutex);
            if (++finishedChunks == chunkCount) {
                finished.notify_all();
            }
        }
    }
};

}  // namespace

ThreadPool::ThreadPool(std::size_t threads) {
    workers_.reserve(std::max<std::size_t>(threads, 1));
    for (std::size_t i = 0; i < std::max<std::size_t>(threads, 1); ++i) {
        workers_.emplace_back([this] { workerLoop(); });
    }
}

ThreadPool::~ThreadPool() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex, or a worker that has just found nothing to do could fall asleep and
        // miss the wake-up.
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& worker : workers_) {
        worker.join();
    }
}

std::size_t ThreadPool::defaultThreadCount() {
    // hardware_concurrency may return 0 when the count is unknown.
    return std::max(2u, std::thread::hardware_concurrency());
}

void ThreadPool::enqueue(std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        queue_.push(std::move(task));
    }
    wake_.notify_one();
}

void ThreadPool::workerLoop() {
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            // Queued tasks still run at shutdown so that no future is left without a value.
            if (queue_.empty()) {
                return;
            }
            task = std::move(queue_.front());
            queue_.pop();
        }
        // Runs without the lock, so other workers go on and the task may enqueue more.
        task();
    }
}

void ThreadPool::parallelFor(std::span<float> values,
                             const std::function<void(std::size_t, float&)>& body) {
    forEach(values.size(), [&](std::size_t i) { body(i, values[i]); });
}

void ThreadPool::forEach(std::size_t count, const std::function<void(std::size_t)>& body) {
    if (count == 0) {
        return;
    }
    auto run = std::make_shared<ParallelRun>();
    run->count = count;
    run->body = &body;
    const std::size_t parts = std::min(count, workers_.size() + 1);
    run->chunkSize = (count + parts - 1) / parts;
    // Rounding up can leave fewer chunks than parts: 9 items with 3 workers give 4 parts, chunk
    // size 3 and 3 chunks, so 2 helpers are queued.
    run->chunkCount = (count + run->chunkSize - 1) / run->chunkSize;

    for (std::size_t helper = 1; helper < run->chunkCount; ++helper) {
        enqueue([run] { run->runChunks(); });
    }
    // Once this returns, every chunk is claimed, so the wait is just for those still running on
    // workers.
    run->runChunks();
    std::unique_lock lock(run->mutex);
    run->finished.wait(lock, [&] { return run->finishedChunks == run->chunkCount; });
}

}  // namespace jobs
