#pragma once

#include <memory>

// The plain singleton of the app's models, parameter holders, stores and endpoint classes:
// made on first use, kept for the whole run. Main thread only, so no lock.
template <class T>
class BaseSingletonManager {
  public:
    static T& Instance() {
        if (!instance())
            instance().reset(new T());  // T may keep its constructor private
        return *instance();
    }
    // Tests start from a fresh instance.
    static void ResetForTests() { instance().reset(); }

    BaseSingletonManager(const BaseSingletonManager&) = delete;
    BaseSingletonManager& operator=(const BaseSingletonManager&) = delete;

  protected:
    BaseSingletonManager() = default;
    ~BaseSingletonManager() = default;

  private:
    static std::unique_ptr<T>& instance() {
        static std::unique_ptr<T> value;
        return value;
    }
};
