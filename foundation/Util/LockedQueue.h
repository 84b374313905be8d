#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

// A first-in first-out queue that one thread fills while another takes from it and may empty
// it. Every operation holds the one lock for its whole length, so a Clear never meets half an
// Enqueue.
template <class T>
class LockedQueue {
  public:
    void Enqueue(T item) {
        std::lock_guard lock(mutex_);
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

  private:
    mutable std::mutex mutex_;
    std::deque<T> items_;
};
