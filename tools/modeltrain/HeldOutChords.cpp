/*
 * Builds fixed lists of single keys and triads, and turns such a list of keys into a window case
 * with the notes struck at once.
 */
#include "tools/modeltrain/HeldOutChords.h"

namespace modeltrain {

namespace {

constexpr int kC2 = 36;
constexpr int kC3 = 48;
constexpr int kC5 = 72;
constexpr int kC6 = 84;

}  // namespace

// Both ends are included, which gives 49 lists of one key.
std::vector<std::vector<int>> HeldOutSingles() {
    std::vector<std::vector<int>> singles;
    for (int key = kC2; key <= kC6; ++key) {
        singles.push_back({key});
    }
    return singles;
}

// Here root is the lowest key, not always the chord's harmonic root: {0, 3, 8} from 48 gives 48,
// 51, 56, A flat major over C. The 25 lowest keys times 6 shapes make 150 triads.
std::vector<std::vector<int>> HeldOutTriads() {
    const std::vector<std::vector<int>> positions{
        {0, 4, 7}, {0, 3, 8}, {0, 5, 9},  // major: root position, first, second inversion
        {0, 3, 7}, {0, 4, 9}, {0, 5, 8},  // minor
    };
    std::vector<std::vector<int>> triads;
    for (int root = kC3; root <= kC5; ++root) {
        for (const std::vector<int>& steps : positions) {
            std::vector<int> keys;
            for (int step : steps) {
                keys.push_back(root + step);
            }
            triads.push_back(keys);
        }
    }
    return triads;
}

WindowCase StruckTogether(const std::vector<int>& keys) {
    WindowCase windowCase;
    for (int key : keys) {
        windowCase.notes.push_back({.key = key, .velocity = 90, .onset = 0.1, .duration = 0.8});
    }
    return windowCase;
}

}  // namespace modeltrain
