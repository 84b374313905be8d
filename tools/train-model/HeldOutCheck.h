#pragma once

#include <string>
#include <vector>

#include "tools/modeltrain/FrameNetwork.h"
#include "tools/modeltrain/ModelTrainer.h"
#include "tools/modeltrain/NoteRenderer.h"

// What a trained network makes of the held-out chords (see HeldOutChords.h) played plainly on
// a piano it never trained on.
class HeldOutCheck {
  public:
    struct Rates {
        float singles = 0.0f;  // shares named exactly by the detector's rule
        float triads = 0.0f;
        // The cases named wrongly, as MIDI numbers: "60 64 67 named 60 64 67 79".
        std::vector<std::string> misses;
    };

    HeldOutCheck(modeltrain::NoteRenderer& renderer, int program,
                 modeltrain::FeatureFunction features);

    Rates Measure(const modeltrain::FrameNetwork& network);

  private:
    struct Windows {
        std::vector<std::vector<int>> keys;  // played, in increasing order
        std::vector<float> frames;
    };
    void Add(std::vector<int> keys, Windows& windows);
    // The share of windows named exactly, their misses added to misses.
    static float Rate(const modeltrain::FrameNetwork& network, const Windows& windows,
                      std::vector<std::string>& misses);

    modeltrain::NoteRenderer& renderer_;
    int program_;
    modeltrain::FeatureFunction features_;
    Windows singles_;
    Windows triads_;
};
