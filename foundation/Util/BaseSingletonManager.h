#pragma once

#include <memory>

// Plain process-wide singleton: the instance is made on the first call of Instance() and
// lives for the whole run. Main thread only, so no lock.
// A derived class keeps its constructor private and befriends BaseSingletonManager<T>.
template <typename T>
class BaseSingletonManager {
  public:
    BaseSingletonManager(const BaseSingletonManager&) = delete;
    BaseSingletonManager& operator=(const BaseSingletonManager&) = delete;

    static T& Instance() {
        if (!instance) {
            instance.reset(new T());
        }
        return *instance;
    }

    // For tests only: drops the instance so that the next Instance() starts from scratch.
    static void ResetInstanceForTests() { instance.reset(); }

  protected:
    BaseSingletonManager() = default;
    ~BaseSingletonManager() = default;

  private:
    static inline std::unique_ptr<T> instance;
};
