#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <queue>
#include <span>
#include <thread>
#include <type_traits>
#include <vector>

namespace jobs {

// A fixed set of worker threads taking tasks from one queue. Tasks are awaited through the
// std::future that submit() hands back; an exception thrown by a task is kept in its future.
class ThreadPool {
  public:
    explicit ThreadPool(std::size_t threads = defaultThreadCount());
    ~ThreadPool();
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    template <class F>
    auto submit(F task) -> std::future<std::invoke_result_t<F>> {
        using R = std::invoke_result_t<F>;
        auto packaged = std::make_shared<std::packaged_task<R()>>(std::move(task));
        std::future<R> result = packaged->get_future();
        enqueue([packaged] { (*packaged)(); });
        return result;
    }

    // Calls body(i, values[i]) for every index, spread over the workers and the calling thread,
    // and returns when all calls are done. The caller works through the chunks too, so this is
    // safe to call from inside a task of this pool even when every worker is busy.
    void parallelFor(std::span<float> values, const std::function<void(std::size_t, float&)>& body);
    // The same over the indices 0 .. count-1.
    void forEach(std::size_t count, const std::function<void(std::size_t)>& body);

    std::size_t threadCount() const { return workers_.size(); }
    static std::size_t defaultThreadCount();

  private:
    void enqueue(std::function<void()> task);
    void workerLoop();

    std::vector<std::thread> workers_;
    std::queue<std::function<void()>> queue_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
};

}  // namespace jobs
