/*
 * Counts how one window's named keys agree with the played ones, adds the counts up over a group
 * and turns the totals into shares. Because counts are summed, not shares, a window with more keys
 * weighs more in precision and recall, while each weighs the same in the exact rate.
 */
#include "CaseScore.h"

#include <algorithm>
#include <iterator>

CaseScore CaseScore::Of(const std::vector<int>& played, const std::vector<int>& named) {
    std::vector<int> both;
    // Needs both lists sorted: played 60 64 67 and named 60 67 72 share 60 and 67, so correct is 2
    // and exact 0.
    std::set_intersection(played.begin(), played.end(), named.begin(), named.end(),
                          std::back_inserter(both));
    return {.played = static_cast<int>(played.size()),
            .named = static_cast<int>(named.size()),
            .correct = static_cast<int>(both.size()),
            .exact = played == named ? 1 : 0,
            .windows = 1};
}

CaseScore& CaseScore::operator+=(const CaseScore& other) {
    played += other.played;
    named += other.named;
    correct += other.correct;
    exact += other.exact;
    windows += other.windows;
    return *this;
}

double CaseScore::Precision() const {
    return named == 0 ? 1.0 : static_cast<double>(correct) / named;
}

double CaseScore::Recall() const {
    return played == 0 ? 1.0 : static_cast<double>(correct) / played;
}

double CaseScore::ExactRate() const {
    // An empty group scores 0 here, not 1 as in the shares above.
    return windows == 0 ? 0.0 : static_cast<double>(exact) / windows;
}
