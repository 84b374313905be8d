/*
 * Pins down how notes are named and what a detection result holds when new, cleared or cloned.
 * Names cover notes 21 to 108 and are empty outside that range. A result marks a missing pitch or
 * probability with -1, and Clear and Clone each treat the name and the list in their own way,
 * which callers have to know.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Pitch/PitchDsp.h"
#include "foundation/Bean/PitchDetectionResult.h"

namespace {

TEST(PitchDsp, NoteNames) {
    struct Case {
        int note;
        bool sharps;
        bool showOctave;
        std::optional<std::string> name;
    };
    // The octave number is note / 12 - 1 and changes at C, not at A: 23 gives B0 and 24 gives C1.
    // The sharps flag matters just for the black keys, so 22 is A#0 or Bb0.
    const Case cases[] = {
        {21, true, true, "A0"},   // key 0
        {108, true, true, "C8"},  // key 87
        {60, true, true, "C4"},   // middle C
        {22, true, true, "A#0"},         {22, false, true, "Bb0"},
        {23, true, true, "B0"},          {24, true, true, "C1"},
        {61, true, false, "C#"},         {61, false, false, "Db"},
        {69, true, true, "A4"},          {107, true, true, "B7"},
        {70, false, true, "Bb4"},        {20, true, true, std::nullopt},
        {109, true, true, std::nullopt}, {-1, false, false, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PitchDsp::GetNoteName(c.note, c.sharps, c.showOctave), c.name) << c.note;
    }
}

TEST(PitchDsp, EveryKeyHasASharpNameWithoutFlats) {
    for (int note = PitchDsp::kMinMidiNote; note <= PitchDsp::kMaxMidiNote; ++note) {
        const auto name = PitchDsp::GetNoteName(note, true, true);
        ASSERT_TRUE(name) << note;
        // Flats are written with a small b, so the capital B of the natural note does not match.
        EXPECT_EQ(name->find('b'), std::string::npos) << *name;
    }
}

TEST(PitchDetectionResult, StartsEmpty) {
    const PitchDetectionResult result;
    EXPECT_EQ(result.GetPitch(), -1.0f);
    EXPECT_EQ(result.GetProbability(), -1.0f);
    EXPECT_FALSE(result.IsPitched());
    EXPECT_FALSE(result.IsMultied());
    EXPECT_FALSE(result.GetPitchName());
    EXPECT_TRUE(result.GetPitchs().empty());
}

class FilledResult : public testing::Test {
  protected:
    // Every field is moved away from its starting value, so that a field which Clear resets or
    // Clone leaves out shows up.
    void SetUp() override {
        result.SetPitch(261.6f);
        result.SetPitchName("C4");
        result.SetProbability(0.9f);
        result.SetPitched(true);
        result.SetMultied(true);
        result.GetPitchs().push_back({"C4", 0.9f, 3});
        result.GetPitchs().push_back({"E4", 0.5f, 3});
    }
    PitchDetectionResult result;
};

TEST_F(FilledResult, ClearKeepsOnlyTheName) {
    result.Clear();
    EXPECT_EQ(result.GetPitch(), -1.0f);
    EXPECT_EQ(result.GetProbability(), -1.0f);
    EXPECT_FALSE(result.IsPitched());
    EXPECT_FALSE(result.IsMultied());
    EXPECT_TRUE(result.GetPitchs().empty());
    // The name outlives Clear, so a name alone does not tell that a pitch was found.
    EXPECT_EQ(result.GetPitchName(), "C4");
}

TEST_F(FilledResult, CloneCopiesPitchProbabilityAndPitchedOnly) {
    // Clone is a partial copy: whoever needs the name, the multi-pitch flag or the list has to
    // take them from the original.
    const PitchDetectionResult copy = result.Clone();
    EXPECT_EQ(copy.GetPitch(), 261.6f);
    EXPECT_EQ(copy.GetProbability(), 0.9f);
    EXPECT_TRUE(copy.IsPitched());
    EXPECT_FALSE(copy.GetPitchName());
    EXPECT_FALSE(copy.IsMultied());
    EXPECT_TRUE(copy.GetPitchs().empty());
}

}  // namespace
