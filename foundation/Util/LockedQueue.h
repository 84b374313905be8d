#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

// A first-in first-out queue that one thread fills while another takes from it and may empty
// it. Every operation holds the one lock for its whole length, so a Clear never meets half an
// Enqueue. A bounded queue keeps its newest items: a producer that nobody drains costs no
// more than its bound.
template <class T>
class LockedQueue {
  public:
    static constexpr std::size_t kUnbounded = static_cast<std::size_t>(-1);

    explicit LockedQueue(std::size_t capacity = kUnbounded) : capacity_(capacity) {}

    // A full queue drops its oldest item first.
    void Enqueue(T item) {
        std::lock_guard lock(mutex_);
        if (capacity_ == 0) {
            return;
        }
        if (items_.size() >= capacity_) {
            items_.pop_front();
        }
        items_.push_back(std::move(item));
    }

    // The oldest item, or nothing when the queue is empty.
    std::optional<T> TryDequeue() {
        std::lock_guard lock(mutex_);
        if (items_.empty()) {
            return std::nullopt;
        }
        std::optional<T> item(std::move(items_.front()));
        items_.pop_front();
        return item;
    }

    // The waiting items, oldest first, left in the queue.
    std::vector<T> Copy() const {
        std::lock_guard lock(mutex_);
        return std::vector<T>(items_.begin(), items_.end());
    }

    void Clear() {
        std::lock_guard lock(mutex_);
        items_.clear();
    }

    std::size_t Count() const {
        std::lock_guard lock(mutex_);
        return items_.size();
    }

    std::size_t Capacity() const { return capacity_; }

  private:
    const std::size_t capacity_;
    mutable std::mutex mutex_;
    std::deque<T> items_;
};
