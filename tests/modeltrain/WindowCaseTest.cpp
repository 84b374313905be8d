#include "tools/modeltrain/WindowCase.h"

#include <gtest/gtest.h>

namespace {

using modeltrain::NoteEvent;
using modeltrain::WindowCase;
using modeltrain::WindowCaseGenerator;

constexpr int kKeys = 88;

TEST(WindowCaseTest, KeyIsOnInTheFramesWhoseCentreItSoundsAt) {
    WindowCase windowCase;
    // Frame t is centred at t x 32 ms: from the centre of frame 3 to just past that of frame 5.
    windowCase.notes = {{69, 100, 3 * 0.032, 2 * 0.032 + 0.001}, {10, 100, 0.0, 1.0}};
    const auto labels = windowCase.FrameLabels();
    for (int t = 0; t < 32; ++t) {
        EXPECT_EQ(labels[t * kKeys + (69 - 21)], t >= 3 && t <= 5 ? 1.0f : 0.0f) << "frame " << t;
    }
    EXPECT_EQ(std::count(labels.begin(), labels.end(), 1.0f), 3)
        << "keys off the piano are dropped";
}

TEST(WindowCaseGeneratorTest, RepeatsForOneSeedAndStaysOnThePiano) {
    WindowCaseGenerator first({0, 1}, 5);
    WindowCaseGenerator second({0, 1}, 5);
    for (int i = 0; i < 200; ++i) {
        const WindowCase a = first.Next();
        const WindowCase b = second.Next();
        ASSERT_EQ(a.notes.size(), b.notes.size());
        ASSERT_GE(a.notes.size(), 1u);
        ASSERT_LE(a.notes.size(), 3u);
        for (std::size_t n = 0; n < a.notes.size(); ++n) {
            EXPECT_EQ(a.notes[n].key, b.notes[n].key);
            EXPECT_GE(a.notes[n].key, 21);
            EXPECT_LE(a.notes[n].key, 108);
        }
        EXPECT_EQ(a.detuneCents, b.detuneCents);
        EXPECT_TRUE(a.program == 0 || a.program == 1);
    }
}

}  // namespace
