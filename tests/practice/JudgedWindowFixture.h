#pragma once

#include <gtest/gtest.h>

#include "score/BaseCommonParamsFlow.h"
#include "tests/practice/PracticeStores.h"

// The run counters of a drill with a study phase and an exam, on fresh stores, with a window of
// judged answers to fill.
class JudgedWindowFixture : public ::testing::Test {
  protected:
    // Fills the window with `right` right answers and `wrong` wrong ones, the wrong ones last.
    void judge(int right, int wrong) {
        flow.successQueue.clear();
        for (int i = 0; i < right; ++i) {
            flow.successQueue.push_back(1);
        }
        for (int i = 0; i < wrong; ++i) {
            flow.successQueue.push_back(0);
        }
    }

    PracticeStores stores;
    BaseCommonParamsFlow& flow = BaseCommonParamsFlow::Instance();
};
