/*
 * Renders each held-out chord once, at construction, and keeps its scaled features beside the keys
 * played. Measure then only runs a network over these stored windows, so it can be called again
 * for another network without rendering anew. Singles and triads are rated apart, but their misses
 * share one list, singles first.
 */
#include "HeldOutCheck.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "tools/modeltrain/HeldOutChords.h"

namespace {

constexpr std::size_t kWindowValues =
    static_cast<std::size_t>(modeltrain::FrameNetwork::kFrames) * modeltrain::FrameNetwork::kBands;
constexpr int kLowestKey = 21;  // the network's key 0, A0

}  // namespace

HeldOutCheck::HeldOutCheck(modeltrain::NoteRenderer& renderer, int program,
                           modeltrain::FeatureFunction features)
    : renderer_(renderer), program_(program), features_(std::move(features)) {
    for (const std::vector<int>& keys : modeltrain::HeldOutSingles()) {
        Add(keys, singles_);
    }
    for (const std::vector<int>& keys : modeltrain::HeldOutTriads()) {
        Add(keys, triads_);
    }
}

void HeldOutCheck::Add(std::vector<int> keys, Windows& windows) {
    const modeltrain::WindowCase windowCase = modeltrain::StruckTogether(keys);
    const std::vector<float> audio =
        renderer_.Render(windowCase.notes, program_, 0.0f, modeltrain::NoteRenderer::kSampleRate);
    std::vector<float> features = features_(audio);
    // Each case must fill exactly kWindowValues floats, since Rate finds window w at w *
    // kWindowValues; features of another size become a window of zeros.
    if (features.size() != kWindowValues) {
        features.assign(kWindowValues, 0.0f);
    }
    const std::vector<float> scaled = modeltrain::FrameNetwork::ScaleWindow(features);
    windows.frames.insert(windows.frames.end(), scaled.begin(), scaled.end());
    // Rate compares the lists element by element, so order counts: 67 60 64 is kept as 60 64 67.
    std::sort(keys.begin(), keys.end());
    windows.keys.push_back(std::move(keys));
}

float HeldOutCheck::Rate(const modeltrain::FrameNetwork& network, const Windows& windows,
                         std::vector<std::string>& misses) {
    int exact = 0;
    for (std::size_t w = 0; w < windows.keys.size(); ++w) {
        std::vector<int> named = modeltrain::ModelTrainer::NamedKeys(
            network,
            std::span<const float>(windows.frames).subspan(w * kWindowValues, kWindowValues));
        // Network keys become MIDI numbers like those stored: 39 + 21 = 60.
        for (int& key : named) {
            key += kLowestKey;
        }
        // One missing or extra key fails the whole window.
        if (named == windows.keys[w]) {
            exact += 1;
        } else {
            misses.push_back(
                fmt::format("{} named {}", fmt::join(windows.keys[w], " "), fmt::join(named, " ")));
        }
    }
    // With no windows the rate is 0, not 0 / 0.
    return windows.keys.empty()
               ? 0.0f
               : static_cast<float>(exact) / static_cast<float>(windows.keys.size());
}

HeldOutCheck::Rates HeldOutCheck::Measure(const modeltrain::FrameNetwork& network) {
    Rates rates;
    rates.singles = Rate(network, singles_, rates.misses);
    rates.triads = Rate(network, triads_, rates.misses);
    return rates;
}
