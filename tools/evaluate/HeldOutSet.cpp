#include "HeldOutSet.h"

namespace {

constexpr int kC2 = 36;
constexpr int kC3 = 48;
constexpr int kC4 = 60;
constexpr int kC5 = 72;
constexpr int kC6 = 84;
constexpr int kNoiseWindows = 20;

// How a phone on a music stand spoils a piano: hiss, little bass, an instrument a little out
// of tune (sharp or flat by turns).
constexpr float kNoiseLevel = 0.005f;
constexpr float kLowCutHz = 200.0f;
constexpr float kDetuneCents = 25.0f;

// One way to spoil a recording: the three together, and each alone to tell which one hurts.
struct Spoiling {
    const char* name;
    bool noise;
    bool lowCut;
    bool detune;
};

modeltrain::WindowCase Struck(const std::vector<int>& keys) {
    modeltrain::WindowCase windowCase;
    for (int key : keys) {
        windowCase.notes.push_back({.key = key, .velocity = 90, .onset = 0.1, .duration = 0.8});
    }
    return windowCase;
}

void Spoil(const Spoiling& spoiling, modeltrain::WindowCase& windowCase, std::size_t index) {
    windowCase.noiseLevel = spoiling.noise ? kNoiseLevel : 0.0f;
    windowCase.lowCutHz = spoiling.lowCut ? kLowCutHz : 0.0f;
    const float detune = index % 2 == 0 ? kDetuneCents : -kDetuneCents;
    windowCase.detuneCents = spoiling.detune ? detune : 0.0f;
}

std::vector<std::vector<int>> Singles(bool quick) {
    if (quick) {
        return {{kC2}, {kC4}, {kC6}};
    }
    std::vector<std::vector<int>> singles;
    for (int key = kC2; key <= kC6; ++key) {
        singles.push_back({key});
    }
    return singles;
}

std::vector<std::vector<int>> Triads(bool quick) {
    const std::vector<std::vector<int>> positions{
        {0, 4, 7}, {0, 3, 8}, {0, 5, 9},  // major: root position, first, second inversion
        {0, 3, 7}, {0, 4, 9}, {0, 5, 8},  // minor
    };
    std::vector<std::vector<int>> triads;
    for (int root = quick ? kC4 : kC3; root <= (quick ? kC4 : kC5); ++root) {
        for (std::size_t p = 0; p < positions.size(); p += quick ? 2 : 1) {
            std::vector<int> keys;
            for (int step : positions[p]) {
                keys.push_back(root + step);
            }
            triads.push_back(keys);
        }
    }
    return triads;
}

}  // namespace

std::vector<HeldOutGroup> HeldOutSet(bool quick) {
    struct Chords {
        const char* name;
        std::vector<std::vector<int>> keys;
        float goal;
    };
    const std::vector<Chords> chords{
        {"single notes C2-C6", Singles(quick), 0.97f},
        {"triads C3-C5", Triads(quick), 0.95f},
    };
    std::vector<HeldOutGroup> groups;
    const std::vector<Spoiling> spoilings{
        {"plain", false, false, false},       {"noise+low-cut+detuned", true, true, true},
        {"noise only", true, false, false},   {"low-cut only", false, true, false},
        {"detuned only", false, false, true},
    };
    for (const Spoiling& spoiling : spoilings) {
        for (const Chords& c : chords) {
            HeldOutGroup group{std::string(c.name) + ", " + spoiling.name, {}, c.goal};
            for (const std::vector<int>& keys : c.keys) {
                group.cases.push_back(Struck(keys));
                Spoil(spoiling, group.cases.back(), group.cases.size());
            }
            groups.push_back(std::move(group));
        }
    }
    groups.push_back({"silence", {Struck({})}, 1.0f});
    HeldOutGroup noise{"noise alone", {}, 1.0f};
    for (int i = 0; i < (quick ? 2 : kNoiseWindows); ++i) {
        noise.cases.push_back(Struck({}));
        noise.cases.back().noiseLevel = kNoiseLevel;
    }
    groups.push_back(std::move(noise));
    return groups;
}
