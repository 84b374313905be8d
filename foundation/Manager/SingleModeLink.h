#pragma once

#include <functional>

// What closing a popup needs of the Single mode, whose model and settings store belong to
// other parts of the app: the Single input source setting (1: the on-screen piano) and a way
// to clear the drill's pause flag. The app wires them when it starts; unwired, the source reads
// as 1 and clearing does nothing.
struct SingleModeLink {
    std::function<int()> singleAudioSource;
    std::function<void()> clearPause;

    static SingleModeLink& current();
    // Replaces the link; returns the previous one (tests put it back).
    static SingleModeLink install(SingleModeLink link);
};
