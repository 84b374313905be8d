#pragma once

#include <functional>
#include <string>

// The analytics facade: the only way the app reports usage. Events go to the reporter the
// program installs (the device's analytics service); without one they are dropped.
class StatlyManager {
  public:
    using Reporter = std::function<void(const std::string& key, const std::string& value)>;

    // key is the event's category, value its label.
    static void Event(const std::string& key, const std::string& value);
    // Installs the reporter; returns the previous one (tests put it back).
    static Reporter SetReporter(Reporter reporter);

  private:
    static Reporter& reporter();
};
