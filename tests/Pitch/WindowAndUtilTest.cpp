/*
 * Pins down the numbers promised by the two raised-cosine windows and two array helpers. The
 * window tests read the order N from a window object built from band edges, or ask Get_Win for
 * samples of a chosen length. The helper tests pass small literals to static functions. No state
 * is shared, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "Pitch/Common/AlgorithmUtil.h"
#include "Pitch/Common/Hamming.h"
#include "Pitch/Common/Hanning.h"

namespace {

using Common::AlgorithmUtil;
using Common::FloatGrid;

TEST(Hanning, SymmetricWithZeroEndsAndUnitMiddle) {
    const std::vector<float> w = Common::Hanning().Get_Win(4096);
    ASSERT_EQ(w.size(), 4096u);
    EXPECT_EQ(w.front(), 0.0f);
    EXPECT_EQ(w.back(), 0.0f);
    for (std::size_t i = 0; i < w.size(); ++i) {
        ASSERT_NEAR(w[i], w[w.size() - 1 - i], 1e-6f) << i;
    }
    EXPECT_NEAR(w[2048], 1.0f, 1e-6f);
    // The centre falls between samples 2047 and 2048, so sample 1024 lies slightly past the
    // quarter point. It comes to about 0.5002, which needs the wider tolerance.
    EXPECT_NEAR(w[1024], 0.5f, 1e-3f);
}

TEST(Hamming, EndsAtPointZeroEight) {
    const std::vector<float> w = Common::Hamming().Get_Win(1024);
    ASSERT_EQ(w.size(), 1024u);
    EXPECT_FLOAT_EQ(w.front(), 0.08f);
    EXPECT_FLOAT_EQ(w.back(), 0.08f);
}

TEST(RaisedCosineWindow, OrderFromBandEdges) {
    EXPECT_EQ(Common::Hanning().N, 2048);
    EXPECT_EQ(Common::Hanning().Get_Win().size(), 2048u);
    // 6.6 pi / 0.1 = 207.3...: the next integer up.
    EXPECT_EQ(Common::Hanning(0.1f, 0.2f).N, 208);
    EXPECT_EQ(Common::Hamming(0.1f, 0.2f).N, 208);
    EXPECT_EQ(Common::Hanning(0.3f, 0.2f).N, 0) << "reversed edges";
    EXPECT_EQ(Common::Hanning(0.2f, 0.2f).N, 0) << "equal edges have no finite order";
}

TEST(RaisedCosineWindow, DegenerateLengths) {
    EXPECT_TRUE(Common::Hanning().Get_Win(0).empty());
    EXPECT_TRUE(Common::Hanning().Get_Win(-5).empty());
    // A symmetric window divides by length minus one, so a length of 1 needs an answer of its own.
    // At length 2 just the two zero ends remain.
    EXPECT_EQ(Common::Hanning().Get_Win(1), std::vector<float>{1.0f});
    EXPECT_EQ(Common::Hanning().Get_Win(2), (std::vector<float>{0.0f, 0.0f}));
}

TEST(AlgorithmUtil, FindMaxStartsAtMinusOne) {
    EXPECT_EQ(AlgorithmUtil::FindMax({}), -1.0f);
    // The running maximum begins at -1, so values below it cannot win.
    EXPECT_EQ(AlgorithmUtil::FindMax(std::vector<float>{-5.0f, -81.0f, -1.5f}), -1.0f);
    EXPECT_EQ(AlgorithmUtil::FindMax(std::vector<float>{-3.0f, 2.5f, 1.0f}), 2.5f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Comparisons with NaN are false, so NaN must neither win nor hide the -0.5 after it.
    EXPECT_EQ(AlgorithmUtil::FindMax(std::vector<float>{nan, -0.5f}), -0.5f);
}

TEST(AlgorithmUtil, ChangeDimeTransposes) {
    FloatGrid a(2, 3);
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 3; ++j) {
            // Each cell gets its own value, such as 12 at row 1, column 2, so a misplaced element
            // shows up.
            a.At(i, j) = static_cast<float>(10 * i + j);
        }
    }
    const FloatGrid t = AlgorithmUtil::ChangeDime(a);
    ASSERT_EQ(t.Rows(), 3);
    ASSERT_EQ(t.Cols(), 2);
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 3; ++j) {
            EXPECT_EQ(t.At(j, i), a.At(i, j));
        }
    }
    EXPECT_EQ(AlgorithmUtil::ChangeDime(FloatGrid()).Data().size(), 0u);
}

}  // namespace
