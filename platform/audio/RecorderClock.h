#pragma once

#include <functional>

namespace audio {

// Seconds on some clock: the virtual clock of a headless run, or real time in the window.
using RecorderClock = std::function<double()>;

// Real time (a steady clock), for a recorder that plays sound while the window runs.
RecorderClock realTimeClock();

}  // namespace audio
