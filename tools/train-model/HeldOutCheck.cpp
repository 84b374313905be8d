#include "HeldOutCheck.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

namespace {

constexpr int kC2 = 36;
constexpr int kC3 = 48;
constexpr int kC5 = 72;
constexpr int kC6 = 84;
constexpr std::size_t kWindowValues =
    static_cast<std::size_t>(modeltrain::FrameNetwork::kFrames) * modeltrain::FrameNetwork::kBands;
constexpr int kLowestKey = 21;  // the network's key 0, A0

}  // namespace

HeldOutCheck::HeldOutCheck(modeltrain::NoteRenderer& renderer, int program,
                           modeltrain::FeatureFunction features)
    : renderer_(renderer), program_(program), features_(std::move(features)) {
    for (int key = kC2; key <= kC6; ++key) {
        Add({key}, singles_);
    }
    const std::vector<std::vector<int>> positions{
        {0, 4, 7}, {0, 3, 8}, {0, 5, 9},  // major: root position, first, second inversion
        {0, 3, 7}, {0, 4, 9}, {0, 5, 8},  // minor
    };
    for (int root = kC3; root <= kC5; ++root) {
        for (const std::vector<int>& steps : positions) {
            std::vector<int> keys;
            for (int step : steps) {
                keys.push_back(root + step);
            }
            Add(keys, triads_);
        }
    }
}

void HeldOutCheck::Add(std::vector<int> keys, Windows& windows) {
    modeltrain::WindowCase windowCase;
    for (int key : keys) {
        windowCase.notes.push_back({.key = key, .velocity = 90, .onset = 0.1, .duration = 0.8});
    }
    const std::vector<float> audio =
        renderer_.Render(windowCase.notes, program_, 0.0f, modeltrain::NoteRenderer::kSampleRate);
    std::vector<float> features = features_(audio);
    if (features.size() != kWindowValues) {
        features.assign(kWindowValues, 0.0f);
    }
    const std::vector<float> scaled = modeltrain::FrameNetwork::ScaleWindow(features);
    windows.frames.insert(windows.frames.end(), scaled.begin(), scaled.end());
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
        for (int& key : named) {
            key += kLowestKey;
        }
        if (named == windows.keys[w]) {
            exact += 1;
        } else {
            misses.push_back(
                fmt::format("{} named {}", fmt::join(windows.keys[w], " "), fmt::join(named, " ")));
        }
    }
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
