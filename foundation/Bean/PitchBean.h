#pragma once

#include <string>

// One note found in a detection.
struct PitchBean {
    std::string pitchName;     // "A0" .. "C8"
    float probability = 0.0f;  // the model's score of the key
    int frameNum = 0;          // analysis frame 0..31, frame t centred on input sample 512 t
};
