/*
 * Runs the shipped detector end to end: each case's keys are rendered to one window of audio, the
 * detector listens to it, and the names it returns are compared with those expected. The detector
 * and the soundfont must both open before any case can run.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "Pitch/LogMelFrontEnd.h"
#include "Pitch/ZoquenMultiFFT.h"
#include "platform/net/ShippedFiles.h"
#include "platform/nn/TfLiteRuntime.h"
#include "tools/modeltrain/NoteRenderer.h"

namespace {

using modeltrain::NoteEvent;
using modeltrain::NoteRenderer;

// The piano the app itself renders with when it hears rendered notes.
const char* const kSoundfont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

struct Case {
    const char* name;
    std::vector<int> keys;  // MIDI numbers, struck together
    // A set, so the order and repetition of the returned names don't matter. Empty means that
    // nothing may be named.
    std::set<std::string> expected;
};

// The model shipped in data/, read, loaded and run exactly as the app's detector does, on
// rendered piano sound.
TEST(ShippedModelTest, DetectorNamesWhatWasPlayed) {
    const net::ShippedFiles files(net::ShippedFiles::defaultFolder());
    // The detector is told the renderer's sample rate; if the two differed, every pitch would
    // appear shifted.
    const ZoquenMultiFFT::Created created =
        ZoquenMultiFFT::Create(nn::TfLiteRuntime(), files, NoteRenderer::kSampleRate);
    ASSERT_NE(created.detector, nullptr) << created.error;
    std::string error;
    const auto renderer = NoteRenderer::Open(kSoundfont, error);
    ASSERT_NE(renderer, nullptr) << error;

    const std::vector<Case> cases{
        {"A4 alone", {69}, {"A4"}},
        {"C major triad", {60, 64, 67}, {"C4", "E4", "G4"}},
        {"silence", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<NoteEvent> notes;
        for (int key : c.keys) {
            // All keys share one onset and length, so they sound as a chord.
            notes.push_back({.key = key, .velocity = 90, .onset = 0.1, .duration = 0.8});
        }
        const std::vector<float> audio =
            renderer->Render(notes, 0, 0.0f, LogMelFrontEnd::kSampleCount);
        const std::optional<PitchDetectionResult> result = created.detector->GetPitch(audio);
        // Silence must give a result too, one that is unpitched and has no names, and not a
        // missing value.
        ASSERT_TRUE(result);
        std::set<std::string> named;
        for (const PitchBean& bean : result->GetPitchs()) {
            named.insert(bean.pitchName);
        }
        EXPECT_EQ(named, c.expected);
        EXPECT_EQ(result->IsPitched(), !c.expected.empty());
    }
}

}  // namespace
