#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

// A resumable routine: a C++20 coroutine that waits for the next frame, the end of the
// frame, a number of seconds, a condition, or another routine.
//
//   Routine Blink(Image& img) {
//       while (true) { img.setAlpha(0); co_await WaitSeconds{0.5f}; img.setAlpha(1); co_await
//       NextFrame{}; }
//   }
class Routine {
  public:
    enum class Wait { None, NextFrame, EndOfFrame, Seconds, Until };

    struct promise_type {
        Wait wait = Wait::None;
        float seconds = 0;
        double deadline = -1;  // set by the scheduler when the wait begins
        std::function<bool()> until;
        uint64_t since = 0;                          // frame in which the wait began
        bool sinceEndOfFrame = false;                // the wait began in an end-of-frame phase
        std::coroutine_handle<promise_type> child;   // routine this one waits for
        std::coroutine_handle<promise_type> parent;  // routine waiting for this one

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto parent = h.promise().parent;
                if (parent) {
                    parent.promise().child = {};
                    return parent;
                }
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    Handle release() { return std::exchange(h_, {}); }
    bool valid() const { return static_cast<bool>(h_); }

    // Awaiting a routine runs it at once up to its first wait; the awaiting routine goes on
    // when it finishes.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    std::coroutine_handle<> await_suspend(Handle awaiting) noexcept {
        awaiting.promise().child = h_;
        h_.promise().parent = awaiting;
        return h_;
    }
    void await_resume() noexcept {}

  private:
    void reset() {
        if (h_)
            h_.destroy();
        h_ = {};
    }
    Handle h_;
};

namespace detail {
template <Routine::Wait W>
struct SimpleWait {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = W;
        h.promise().deadline = -1;
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

struct NextFrame : detail::SimpleWait<Routine::Wait::NextFrame> {};
struct EndOfFrame : detail::SimpleWait<Routine::Wait::EndOfFrame> {};

// Waits scaled game time, counted from the moment the wait begins.
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = Routine::Wait::Seconds;
        h.promise().seconds = seconds;
        h.promise().deadline = -1;
    }
    void await_resume() const noexcept {}
};

// Checks the condition once per frame, from the next frame on.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept {
        h.promise().wait = Routine::Wait::Until;
        h.promise().until = std::move(condition);
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
