#pragma once

#include <vector>

// How well one window's named keys match the played ones, and the sum over a group of them.
struct CaseScore {
    int played = 0;
    int named = 0;
    int correct = 0;  // named and played
    int exact = 0;    // windows named exactly: that set of keys and nothing else
    int windows = 0;

    // Both key lists low to high, each key once.
    static CaseScore Of(const std::vector<int>& played, const std::vector<int>& named);
    CaseScore& operator+=(const CaseScore& other);

    // Shares of named keys that were played and of played keys that were named; 1 when there
    // is nothing to share (no keys named, no keys played), so silence scores 1 and 1.
    double Precision() const;
    double Recall() const;
    double ExactRate() const;
};
