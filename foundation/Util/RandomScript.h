#pragma once

#include <cstdint>
#include <random>
#include <vector>

// Weighted and plain random picks from one generator shared for the whole run.
class RandomScript {
  public:
    // The index drawn with a chance proportional to its weight; negative weights count as 0.
    // -1, without a draw, when the weights sum to 0.
    static int RandomByWeight(const std::vector<int>& weights);
    // A uniform integer in 1..n inclusive; 0 for n below 1 (an empty range).
    static int rand(int n);
    // Tests draw a known sequence.
    static void Seed(std::uint32_t seed);

  private:
    static std::int64_t draw(std::int64_t n);
    static std::mt19937& rd();
};
