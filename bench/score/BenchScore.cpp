/*
 * Generates a piano score as MusicXML text of any requested length, for benchmarks that need a
 * sizeable input. The entry point writes the header, then for each measure a treble pattern, a
 * step back in time and a bass pattern, all appended to one string. Pitches come from a random
 * walk with a fixed seed, while the rhythms follow from the measure number, so the same count
 * yields the same text. Treble and bass must each fill four quarters exactly, or the step back
 * would leave the staves out of line.
 */
#include "bench/score/BenchScore.h"

#include <fmt/format.h>

#include <array>
#include <iterator>
#include <random>
#include <string_view>

namespace {

// Twelve divisions to the quarter hold sixteenths (3) and triplet eighths (4) alike.
constexpr int kQuarter = 12;

// A natural note name and its octave; sharps are decided when the note is written.
struct Pitch {
    char step;
    int octave;
};

// Writes the notes of one measure; the pitches walk a random line within each staff's range.
class MeasureWriter {
  public:
    // Keeps references to the text and the generator, so both must outlive the writer. The caller
    // appends to the same string between calls, which keeps everything in document order.
    MeasureWriter(std::string& out, std::mt19937& random) : _out(out), _random(random) {}

    // Durations count in divisions, 12 to the quarter. The extra markup goes in just before the
    // closing tag; it is copied at once, so a view of a temporary string is enough.
    void Note(int staff, int duration, std::string_view type, std::string_view extra = "") {
        const Pitch pitch = NextPitch(staff);
        WriteNote(staff, pitch, duration, type, extra);
    }
    // A chord: the note just drawn and the third and fifth above it.
    void Chord(int staff, int duration, std::string_view type) {
        const Pitch root = NextPitch(staff);
        WriteNote(staff, root, duration, type, "");
        // Counts in note names, not semitones: above C4 come E4 and G4. These two don't move the
        // walk, so the next note starts from the root, and they may lie above the staff's usual
        // range.
        for (const int above : {2, 4}) {
            WriteNote(staff, Above(root, above), duration, type, "", true);
        }
    }
    void Rest(int staff, int duration, std::string_view type) {
        fmt::format_to(std::back_inserter(_out),
                       "      <note>\n        <rest/>\n        <duration>{}</duration>\n"
                       "        <voice>{}</voice>\n        <type>{}</type>\n"
                       "        <staff>{}</staff>\n      </note>\n",
                       duration, Voice(staff), type, staff);
    }
    // Moves the position back 48 divisions, a whole measure of four quarters, so that the bass
    // starts together with the treble.
    void Backup() {
        fmt::format_to(std::back_inserter(_out),
                       "      <backup>\n        <duration>{}</duration>\n      </backup>\n",
                       4 * kQuarter);
    }

  private:
    static constexpr std::string_view kSteps = "CDEFGAB";

    static int Voice(int staff) { return staff == 1 ? 1 : 5; }
    // Numbers the natural notes in one row, seven to an octave: C4 is 4 * 7 + 0 = 28, A5 is 5 * 7
    // + 5 = 40 and E2 is 2 * 7 + 2 = 16.
    static int Index(Pitch pitch) {
        return pitch.octave * 7 + static_cast<int>(kSteps.find(pitch.step));
    }
    // The inverse of Index, for values from 0 up: 40 gives 40 % 7 = 5, an A, and 40 / 7 = 5, the
    // octave.
    static Pitch FromIndex(int index) { return {kSteps[index % 7], index / 7}; }
    static Pitch Above(Pitch pitch, int steps) { return FromIndex(Index(pitch) + steps); }

    Pitch NextPitch(int staff) {
        // Treble from C4 to A5, bass from E2 to C4.
        const int low = staff == 1 ? 28 : 16;
        const int high = staff == 1 ? 40 : 28;
        int& at = staff == 1 ? _treble : _bass;
        // A move of -2 to 2. The cast comes before the subtraction because the generator's values
        // are unsigned and would wrap below zero.
        at += static_cast<int>(_random() % 5) - 2;
        // Turns back one note inside the limit instead of sticking to it: from 28 a move of -2
        // gives 26, which becomes 29.
        at = at < low ? low + 1 : at > high ? high - 1 : at;
        return FromIndex(at);
    }

    void WriteNote(int staff, Pitch pitch, int duration, std::string_view type,
                   std::string_view extra, bool chordMember = false) {
        // About one note in nine is sharp, and the sound and the printed sign are then written
        // together. The draw happens for each chord member too, so adding or dropping a note
        // changes all the music after it.
        const bool sharp = _random() % 9 == 0;
        fmt::format_to(std::back_inserter(_out),
                       "      <note>\n{}        <pitch>\n          <step>{}</step>\n{}"
                       "          <octave>{}</octave>\n        </pitch>\n"
                       "        <duration>{}</duration>\n        <voice>{}</voice>\n"
                       "        <type>{}</type>\n{}        <stem>{}</stem>\n"
                       "        <staff>{}</staff>\n{}      </note>\n",
                       chordMember ? "        <chord/>\n" : "", pitch.step,
                       sharp ? "          <alter>1</alter>\n" : "", pitch.octave, duration,
                       Voice(staff), type, sharp ? "        <accidental>sharp</accidental>\n" : "",
                       Index(pitch) < (staff == 1 ? 34 : 22) ? "up" : "down", staff, extra);
    }

    std::string& _out;
    std::mt19937& _random;
    // Each staff has its own walk, carried from measure to measure. Both start on the middle line,
    // B4 and D3, the same numbers that WriteNote uses to turn the stems.
    int _treble = 34;
    int _bass = 22;
};

constexpr std::string_view kBegin = "        <beam number=\"1\">begin</beam>\n";
constexpr std::string_view kContinue = "        <beam number=\"1\">continue</beam>\n";
constexpr std::string_view kEnd = "        <beam number=\"1\">end</beam>\n";

// Writes one beam group: four notes get begin, continue, continue, end. It takes at least two
// notes, since a single one would begin a beam and never end it.
void Beamed(MeasureWriter& writer, int staff, int count, int duration, std::string_view type) {
    for (int i = 0; i < count; ++i) {
        writer.Note(staff, duration, type, i == 0 ? kBegin : i + 1 == count ? kEnd : kContinue);
    }
}

void Triplet(MeasureWriter& writer, int staff) {
    constexpr std::string_view kRatio =
        "        <time-modification>\n          <actual-notes>3</actual-notes>\n"
        "          <normal-notes>2</normal-notes>\n        </time-modification>\n";
    // Three notes of 4 divisions fill one quarter, 3 * 4 = 12. The first and last carry the
    // bracket's start and stop, and all three the 3:2 ratio.
    writer.Note(staff, 4, "eighth",
                fmt::format("{}{}        <notations>\n          <tuplet type=\"start\" "
                            "bracket=\"yes\"/>\n        </notations>\n",
                            kRatio, kBegin));
    writer.Note(staff, 4, "eighth", fmt::format("{}{}", kRatio, kContinue));
    writer.Note(staff, 4, "eighth",
                fmt::format("{}{}        <notations>\n          <tuplet type=\"stop\"/>\n"
                            "        </notations>\n",
                            kRatio, kEnd));
}

// The treble staff's measure; pattern 5 holds its last note into the next measure.
void Treble(MeasureWriter& writer, int pattern, bool tiedIn) {
    constexpr int q = kQuarter;
    const std::string_view tieStop =
        "        <tie type=\"stop\"/>\n        <notations>\n          <tied type=\"stop\"/>\n"
        "        </notations>\n";
    // The first quarter is written here in either case, so each pattern below has to fill the
    // remaining 36 divisions.
    if (tiedIn) {
        writer.Note(1, q, "quarter", tieStop);
    } else {
        writer.Note(1, q, "quarter");
    }
    switch (pattern) {
        case 0:
            Beamed(writer, 1, 2, q / 2, "eighth");
            writer.Note(1, q, "quarter");
            writer.Note(1, q, "quarter");
            break;
        case 1:
            writer.Chord(1, 2 * q, "half");
            writer.Rest(1, q, "quarter");
            break;
        case 2:
            Triplet(writer, 1);
            writer.Note(1, 2 * q, "half");
            break;
        case 3:
            // Four sixteenths of 3 and four eighths of 6 make 12 + 24 = 36.
            Beamed(writer, 1, 4, q / 4, "16th");
            Beamed(writer, 1, 4, q / 2, "eighth");
            break;
        case 4:
            // Multiplied before dividing, to stay exact in integers: 12 * 3 / 2 = 18, and with 6
            // and 12 that makes 36.
            writer.Note(1, q * 3 / 2, "quarter", "        <dot/>\n");
            writer.Note(1, q / 2, "eighth");
            writer.Note(1, q, "quarter");
            break;
        default:
            writer.Rest(1, q, "quarter");
            writer.Note(1, q, "quarter");
            writer.Note(1, q, "quarter",
                        "        <tie type=\"start\"/>\n        <notations>\n"
                        "          <tied type=\"start\"/>\n        </notations>\n");
            break;
    }
}

// Each pattern fills all 48 divisions by itself, as in 12 + 12 + 24 for pattern 3.
void Bass(MeasureWriter& writer, int pattern) {
    constexpr int q = kQuarter;
    switch (pattern) {
        case 0:
            writer.Note(2, 4 * q, "whole");
            break;
        case 1:
            writer.Chord(2, 2 * q, "half");
            writer.Rest(2, 2 * q, "half");
            break;
        case 2:
            Beamed(writer, 2, 4, q / 2, "eighth");
            writer.Note(2, 2 * q, "half");
            break;
        case 3:
            writer.Note(2, q, "quarter");
            writer.Note(2, q, "quarter");
            writer.Note(2, 2 * q, "half");
            break;
        default:
            writer.Note(2, 2 * q, "half");
            writer.Chord(2, 2 * q, "half");
            break;
    }
}

// The full form opens the score and adds the divisions, the 4/4 time and the two staves. The short
// form, for a later key change, repeats just the key and clefs. Negative fifths mean flats.
std::string Attributes(int fifths, bool full) {
    std::string text = "      <attributes>\n";
    auto out = std::back_inserter(text);
    if (full) {
        fmt::format_to(out, "        <divisions>{}</divisions>\n", kQuarter);
    }
    fmt::format_to(out,
                   "        <key>\n          <fifths>{}</fifths>\n          <mode>major</mode>\n"
                   "        </key>\n",
                   fifths);
    if (full) {
        text +=
            "        <time>\n          <beats>4</beats>\n          <beat-type>4</beat-type>\n"
            "        </time>\n        <staves>2</staves>\n";
    }
    text +=
        "        <clef number=\"1\">\n          <sign>G</sign>\n          <line>2</line>\n"
        "        </clef>\n        <clef number=\"2\">\n          <sign>F</sign>\n"
        "          <line>4</line>\n        </clef>\n      </attributes>\n";
    return text;
}

}  // namespace

std::string BenchScoreText(int measureCount) {
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE score-partwise PUBLIC \"-//Recordare//DTD MusicXML 4.0 Partwise//EN\" "
        "\"http://www.musicxml.org/dtds/partwise.dtd\">\n"
        "<score-partwise version=\"4.0\">\n  <work>\n    <work-title>Bench Etude</work-title>\n"
        "  </work>\n  <identification>\n    <creator type=\"composer\">Bench</creator>\n"
        "  </identification>\n  <part-list>\n    <score-part id=\"P1\">\n"
        "      <part-name>Piano</part-name>\n    </score-part>\n  </part-list>\n"
        "  <part id=\"P1\">\n";
    // The fixed seed, with a generator whose sequence the C++ standard defines, makes the pitches
    // repeat from run to run.
    std::mt19937 random(7);
    MeasureWriter writer(text, random);
    bool tiedIn = false;
    for (int m = 1; m <= measureCount; ++m) {
        fmt::format_to(std::back_inserter(text), "    <measure number=\"{}\">\n", m);
        if (m == 1) {
            text += Attributes(1, true);
            text +=
                "      <direction placement=\"above\">\n        <direction-type>\n"
                "          <metronome>\n            <beat-unit>quarter</beat-unit>\n"
                "            <per-minute>96</per-minute>\n          </metronome>\n"
                "        </direction-type>\n        <sound tempo=\"96\"/>\n"
                "      </direction>\n";
        } else if (m == measureCount / 2 + 1) {
            // Halfway through, the key changes from one sharp to two flats; with 100 measures that
            // is measure 51. A score of one measure takes the branch above and has no change.
            text += Attributes(-2, false);
        }
        // The patterns cycle with periods of 6 and 5, so a pair of treble and bass patterns
        // returns after 30 measures.
        const int treblePattern = (m * 7) % 6;
        Treble(writer, treblePattern, tiedIn);
        // Set after the treble is written, because it concerns the next measure: measure 5 has
        // pattern 5, so measure 6 opens with the tied note.
        tiedIn = treblePattern == 5;
        writer.Backup();
        Bass(writer, (m * 3) % 5);
        text += "    </measure>\n";
    }
    text += "  </part>\n</score-partwise>\n";
    return text;
}
