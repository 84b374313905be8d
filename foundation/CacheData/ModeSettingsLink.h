#pragma once

#include <functional>

// Saving a practice mode's input setting also switches that mode's model, which sits above
// this store: the Single drill's input source and the Chord mode's answer input. The app
// connects the models when it starts; unconnected, saving only stores the value.
struct ModeSettingsLink {
    std::function<void(int)> singleAudioSourceSaved;
    std::function<void(int)> chordPitchTypeSaved;

    static ModeSettingsLink& current();
    // Replaces the link; returns the previous one (tests put it back).
    static ModeSettingsLink install(ModeSettingsLink link);
};
