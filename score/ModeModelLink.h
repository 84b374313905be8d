#pragma once

#include <utility>

// Where the practice core finds a mode's model. The core sits below the modes and cannot name
// their models, so each mode's model derives from a view the core declares (`Model`), and the
// app installs how to reach the mode's instance when it starts (asked anew each time, as the
// instance may be replaced). Unwired, the core works on a model of its own with the view's
// defaults, so a core piece built without its mode still runs.
template <typename Model>
class ModeModelLink {
  public:
    using Source = Model& (*)();

    static Model& current() {
        static Model unwired;
        return source_ != nullptr ? source_() : unwired;
    }
    // Replaces the source (null: the core's own model); returns the previous one.
    static Source install(Source source) { return std::exchange(source_, source); }

  private:
    static inline Source source_ = nullptr;
};
