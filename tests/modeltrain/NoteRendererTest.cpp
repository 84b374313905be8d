/*
 * Renders short notes from a soundfont and judges the sound by its energy over time and its power
 * at single frequencies. The fixture's tests share one renderer, while the sequence test opens a
 * new one for each run because it compares complete runs from a fresh start. Notes are given as
 * key, velocity, onset and duration, with times in seconds from the window's start.
 */
#include "tools/modeltrain/NoteRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using modeltrain::NoteEvent;
using modeltrain::NoteRenderer;

const char* const kSoundfont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
constexpr int kSecond = NoteRenderer::kSampleRate;

// Power of one frequency in the sound (Goertzel).
double PowerAt(const std::vector<float>& audio, double hertz) {
    const double coefficient = 2.0 * std::cos(2.0 * std::numbers::pi * hertz / kSecond);
    double s1 = 0.0, s2 = 0.0;
    for (float sample : audio) {
        const double s = sample + coefficient * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    // Gives the squared magnitude from the last two states alone. It grows with the length of the
    // sound, so only powers taken from the same audio are compared.
    return s1 * s1 + s2 * s2 - coefficient * s1 * s2;
}

// Sums the squares over [begin, end); the caller must keep the range inside the audio.
double Energy(const std::vector<float>& audio, int begin, int end) {
    double sum = 0.0;
    for (int i = begin; i < end; ++i) {
        sum += double{audio[i]} * audio[i];
    }
    return sum;
}

class NoteRendererTest : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        std::string error;
        // Ownership passes to the static pointer, so the renderer outlives each single test and
        // has to be deleted when the suite is torn down.
        renderer = NoteRenderer::Open(kSoundfont, error).release();
        ASSERT_NE(renderer, nullptr) << error;
    }
    static void TearDownTestSuite() {
        delete renderer;
        renderer = nullptr;
    }
    static NoteRenderer* renderer;
};
NoteRenderer* NoteRendererTest::renderer = nullptr;

TEST_F(NoteRendererTest, PlaysTheNoteAtItsPitchAndTime) {
    const std::vector<NoteEvent> a4{{69, 100, 0.5, 0.4}};
    const auto audio = renderer->Render(a4, 0, 0.0f, kSecond);
    ASSERT_EQ(audio.size(), static_cast<std::size_t>(kSecond));
    EXPECT_LT(Energy(audio, 0, kSecond / 2), 1e-9) << "silent before the onset";
    EXPECT_GT(Energy(audio, kSecond / 2, kSecond), 0.1);
    // 415.3 and 466.2 Hz are the semitones on either side of A4, so a note one key off would fail.
    EXPECT_GT(PowerAt(audio, 440.0), 20.0 * PowerAt(audio, 415.3));
    EXPECT_GT(PowerAt(audio, 440.0), 20.0 * PowerAt(audio, 466.2));
}

TEST(NoteRendererSequenceTest, NewRendererRepeatsASequenceExactly) {
    // The first and last entries are the same note. The middle chord starts 0.2 s before its
    // window and ends 0.3 s into it.
    const std::vector<std::vector<NoteEvent>> sequence{
        {{69, 100, 0.5, 0.4}}, {{48, 70, -0.2, 0.5}, {52, 70, -0.2, 0.5}}, {{69, 100, 0.5, 0.4}}};
    const auto renderAll = [&] {
        std::string error;
        auto renderer = NoteRenderer::Open(kSoundfont, error);
        std::vector<std::vector<float>> sounds;
        for (const auto& notes : sequence) {
            sounds.push_back(renderer->Render(notes, 1, 12.0f, kSecond));
        }
        return sounds;
    };
    const auto sounds = renderAll();
    EXPECT_EQ(renderAll(), sounds);
    // A render leaves nothing behind: the last note's release ends with its own window.
    EXPECT_LT(Energy(sounds[2], 0, kSecond / 2), 1e-9);
}

TEST_F(NoteRendererTest, DetuneShiftsThePitch) {
    // A quarter tone up lies halfway between A4 and B flat 4.
    const auto audio = renderer->Render({{69, 100, 0.0, 1.0}}, 0, 50.0f, kSecond);
    // 50 cents up is 440 * 2^(50/1200) = 452.9 Hz.
    EXPECT_GT(PowerAt(audio, 452.9), 5.0 * PowerAt(audio, 440.0));
}

TEST_F(NoteRendererTest, NoteFromBeforeTheWindowIsAlreadySounding) {
    // Struck 0.3 s early and held for 0.6 s, the note has 0.3 s left in the window, and the first
    // 0.1 s is measured.
    const auto audio = renderer->Render({{60, 100, -0.3, 0.6}}, 0, 0.0f, kSecond);
    EXPECT_GT(Energy(audio, 0, kSecond / 10), 0.01);
}

TEST(NoteRendererOpenTest, MissingSoundfontIsAFailure) {
    std::string error;
    EXPECT_EQ(NoteRenderer::Open("/nonexistent/piano.sf2", error), nullptr);
    // The error must name the path, so that a failed run tells which file to look for.
    EXPECT_NE(error.find("/nonexistent/piano.sf2"), std::string::npos) << error;
}

}  // namespace
