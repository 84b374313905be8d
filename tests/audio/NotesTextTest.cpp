/*
 * Checks three small text readers that feed each other: note names to and from MIDI keys, the
 * notes text built from those names, and the microphone option that can carry such a text. All of
 * them refuse anything outside their exact form; the name lookup does so with an empty optional,
 * the other two with an error message.
 */
#include <gtest/gtest.h>

#include "platform/audio/MicOption.h"
#include "platform/audio/NoteNames.h"
#include "platform/audio/NotesText.h"

namespace audio {
namespace {

TEST(NoteNames, TableHoldsTheEightyEightKeysAsTheAppSpellsThem) {
    EXPECT_EQ(midiKeyOfNoteName("A0"), 21);
    EXPECT_EQ(midiKeyOfNoteName("C4"), 60);
    EXPECT_EQ(midiKeyOfNoteName("C#4"), 61);
    EXPECT_EQ(midiKeyOfNoteName("A4"), 69);
    EXPECT_EQ(midiKeyOfNoteName("C8"), 108);
    // G#0 and C#8 lie one key outside each end of the piano. Db4, B#3 and E#4 would be real
    // pitches, but flats and these sharps are not among the accepted spellings, and a lower-case
    // letter is refused too.
    for (const char* outside : {"G#0", "C#8", "D$4", "Db4", "B#3", "E#4", "c4", "C", "", "H4"}) {
        EXPECT_EQ(midiKeyOfNoteName(outside), std::nullopt) << outside;
    }
    int count = 0;
    // Goes through the whole MIDI range and back again. A key off the piano has an empty name, and
    // 21 to 108 makes 108 - 21 + 1 = 88 names.
    for (int key = 0; key < 128; ++key) {
        const std::string name = noteNameOfMidiKey(key);
        if (!name.empty()) {
            ++count;
            EXPECT_EQ(midiKeyOfNoteName(name), key);
        }
    }
    EXPECT_EQ(count, 88);
}

struct StepsCase {
    const char* text;
    std::vector<NoteStep> steps;
};

TEST(NotesText, ReadsStepsChordsAndLengths) {
    // A comma starts a new step and a plus adds a key to the same one. A length belongs to its own
    // step only: in the second case A3 lasts 0.5 while the steps before it keep the default of 1
    // second. Spaces around names and before the colon are ignored.
    const std::vector<StepsCase> cases = {
        {"A4", {{{69}, 1.f}}},
        {"C4,E4+G4,A3:0.5", {{{60}, 1.f}, {{64, 67}, 1.f}, {{57}, 0.5f}}},
        {"C#4+F#4:2", {{{61, 66}, 2.f}}},
        {" C4 , D4 :0.25", {{{60}, 1.f}, {{62}, 0.25f}}},
        {"A0,C8", {{{21}, 1.f}, {{108}, 1.f}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const NotesTextResult result = parseNotesText(c.text);
        ASSERT_EQ(result.error, "");
        // Has to stop the test on a mismatch, because the loop below indexes both lists by one
        // size.
        ASSERT_EQ(result.steps.size(), c.steps.size());
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            EXPECT_EQ(result.steps[i].keys, c.steps[i].keys);
            EXPECT_FLOAT_EQ(result.steps[i].seconds, c.steps[i].seconds);
        }
    }
}

TEST(NotesText, RejectsWhatIsNotANotesText) {
    // The lengths cover more than bad syntax: zero, negative and 61 seconds are refused, as is a
    // number with text after it. A nan fails every comparison, so a plain range test could let it
    // through.
    for (const char* text : {"", "C4,,E4", "C4,", "C4+", "X4", "C9", "Db4", "C4:0", "C4:-1",
                             "C4:abc", "C4:1x", "C4:nan", "C4:inf", "C4:61", "C4:", ":1"}) {
        const NotesTextResult result = parseNotesText(text);
        EXPECT_NE(result.error, "") << text;
        EXPECT_TRUE(result.steps.empty()) << text;
    }
}

TEST(MicOption, ReadsWavNotesAndFollowAndRejectsTheRest) {
    // The kind and argument are compared only when ok is true; in the refused rows they are mere
    // fillers.
    struct Case {
        const char* text;
        bool ok;
        MicOption::Kind kind;
        const char* argument;
    };
    // Only the first colon separates the kind from its argument, so later ones stay in the path.
    // Follow is the one kind that may stand alone, but with a colon it needs an argument, and
    // followme is not taken as follow.
    const std::vector<Case> cases = {
        {"wav:take.wav", true, MicOption::Kind::Wav, "take.wav"},
        {"wav:/tmp/a:b.wav", true, MicOption::Kind::Wav, "/tmp/a:b.wav"},
        {"notes:C4,E4+G4", true, MicOption::Kind::Notes, "C4,E4+G4"},
        {"notes:A3:0.5", true, MicOption::Kind::Notes, "A3:0.5"},
        {"follow", true, MicOption::Kind::Follow, ""},
        {"follow:/usr/share/sounds/sf2/a:b.sf2", true, MicOption::Kind::Follow,
         "/usr/share/sounds/sf2/a:b.sf2"},
        {"follow:", false, MicOption::Kind::Wav, ""},
        {"followme", false, MicOption::Kind::Wav, ""},
        {"wav:", false, MicOption::Kind::Wav, ""},
        {"notes:", false, MicOption::Kind::Wav, ""},
        {"mp3:x", false, MicOption::Kind::Wav, ""},
        {"take.wav", false, MicOption::Kind::Wav, ""},
        {"", false, MicOption::Kind::Wav, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const MicOptionResult result = parseMicOption(c.text);
        // Stops the test before an empty option could be dereferenced below.
        ASSERT_EQ(result.option.has_value(), c.ok);
        if (c.ok) {
            EXPECT_EQ(result.option->kind, c.kind);
            EXPECT_EQ(result.option->argument, c.argument);
        } else {
            EXPECT_NE(result.error, "");
        }
    }
}

}  // namespace
}  // namespace audio
