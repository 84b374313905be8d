/*
 * Draws from one generator, seeded from the clock at its first use; Seed replaces that state for
 * all later draws. It has no lock, so draws must not overlap between threads.
 */
#include "foundation/Util/RandomScript.h"

#include <algorithm>
#include <chrono>

std::mt19937& RandomScript::rd() {
    static std::mt19937 generator(
        static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    return generator;
}

void RandomScript::Seed(std::uint32_t seed) {
    rd().seed(seed);
}

std::int64_t RandomScript::draw(std::int64_t n) {
    if (n < 1)
        return 0;
    return std::uniform_int_distribution<std::int64_t>(1, n)(rd());
}

int RandomScript::rand(int n) {
    return static_cast<int>(draw(n));
}

int RandomScript::RandomByWeight(const std::vector<int>& weights) {
    // Summed wide so that large weights cannot overflow.
    std::int64_t sum = 0;
    for (int w : weights)
        sum += std::max(w, 0);
    if (sum == 0)
        return -1;
    // With weights 2, 0, 3, r runs from 1 to 5: 1 and 2 pick index 0, 3 to 5 pick index 2. A zero
    // weight never raises running, so it is never picked.
    const std::int64_t r = draw(sum);
    std::int64_t running = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        running += std::max(weights[i], 0);
        if (running >= r)
            return static_cast<int>(i);
    }
    return -1;
}
