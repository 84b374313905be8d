/*
 * Checks how a note gets its pitch name from the key signature and from accidentals written before
 * it, and how a score is measured and numbered. The spelling tests pass several notes through one
 * KeyedCreate, which carries remembered accidentals from call to call, so the order of the calls
 * is part of what they check. The measuring tests build small scores with Quarter and MeasureOf,
 * run Generate, and read the results partly from the same note objects they put in.
 */
#include <gmock/gmock.h>

#include "score/BaseMeasureCreate.h"
#include "score/BaseScoreGenerator.h"
#include "tests/scoreviews/ViewTestSupport.h"

namespace {

// A generator in a key, as the modes' generators set themselves up.
class KeyedCreate : public BaseMeasureCreate {
  public:
    explicit KeyedCreate(int fifths) {
        upOctaves = _symbolNoteUtil->GetUpOctavesValue(fifths);
        downOctaves = _symbolNoteUtil->GetDownOctavesValue(fifths);
    }
    // Sets the sharpened and flattened steps directly, which allows a state that no real key
    // signature has: the same step in both.
    KeyedCreate(std::string up, std::string down) {
        upOctaves = std::move(up);
        downOctaves = std::move(down);
    }
};

using GeneratorTest = ViewTest;

// Splits the pitch after its first character, so "F4" gives step F and octave 4. The step must be
// a single letter, and an alteration goes in the accidental argument, not in the pitch.
std::shared_ptr<Note> Written(const std::string& pitch, bool treble,
                              const std::string& accidental = "") {
    auto note = std::make_shared<Note>(pitch.substr(0, 1), pitch.substr(1));
    note->IsTreble(treble);
    note->SetAccidental(accidental);
    return note;
}

TEST_F(GeneratorTest, KeySignatureSpellsUnmarkedNotes) {
    KeyedCreate g(1);  // G major
    for (const bool treble : {true, false}) {
        auto f = Written(treble ? "F4" : "F2", treble);
        EXPECT_EQ(g.getStepOctaveAccidentalValue(*f), treble ? "F#4" : "F#2");
        EXPECT_EQ(f->RealSolFaName(), "升fa");
    }
    // With two flats, B and E are lowered. The pitch value is spelled with sharps only, so E flat
    // comes out as D#4, while the solfa name still follows the written step and says flat mi.
    KeyedCreate flats(-2);
    auto e = Written("E4", true);
    EXPECT_EQ(flats.getStepOctaveAccidentalValue(*e), "D#4");
    EXPECT_EQ(e->RealSolFaName(), "降mi");
    EXPECT_EQ(e->StepOctaveAccidentalValue(), "D#4");
    auto c = Written("C4", true);
    EXPECT_EQ(flats.getStepOctaveAccidentalValue(*c), "C4");
    EXPECT_EQ(c->RealSolFaName(), "do");

    KeyedCreate both("F", "F");  // sharps win
    EXPECT_EQ(both.getStepOctaveAccidentalValue(*Written("F4", true)), "F#4");
}

TEST_F(GeneratorTest, WrittenAccidentalsAreRememberedPerStaffButNaturalsAreNot) {
    KeyedCreate g(1);
    auto natural = Written("F4", true, "natural");
    // The marker shows that a written natural leaves the solfa name alone as well as returning an
    // empty value. The next unmarked F4 takes the key's sharp again.
    natural->RealSolFaName("kept");
    EXPECT_EQ(g.getStepOctaveAccidentalValue(*natural), "");
    EXPECT_EQ(natural->RealSolFaName(), "kept");
    EXPECT_EQ(g.getStepOctaveAccidentalValue(*Written("F4", true)), "F#4");

    KeyedCreate c(0);
    EXPECT_EQ(c.getStepOctaveAccidentalValue(*Written("D5", true, "sharp")), "D#5");
    auto later = Written("D5", true);
    EXPECT_EQ(c.getStepOctaveAccidentalValue(*later), "D#5");
    EXPECT_EQ(later->RealSolFaName(), "升re");
    EXPECT_EQ(c.getStepOctaveAccidentalValue(*Written("D5", false)), "D5");
    // A written natural forgets the remembered sharp.
    EXPECT_EQ(c.getStepOctaveAccidentalValue(*Written("D5", true, "natural")), "");
    EXPECT_EQ(c.getStepOctaveAccidentalValue(*Written("D5", true)), "D5");
}

TEST_F(GeneratorTest, ChangeNoteRepitchesPlacesAndGroupsTheNote) {
    KeyedCreate g(0);
    auto first = Written("C5", true);
    first->SetBeam("begin");
    auto second = Written("C5", true);
    second->SetBeam("end");
    g.changeNote(first, "C4", {});
    g.changeNote(second, "A4", {});
    EXPECT_EQ(first->GetStep() + first->GetOctave(), "C4");
    EXPECT_EQ(first->StepOctaveAccidentalValue(), "C4");
    // One staff step is 13 px, counted from B4 on the middle treble line: C4 lies six steps below
    // it (-78) and A4 one step (-13).
    EXPECT_EQ(first->GetShift(), -78);
    EXPECT_EQ(second->GetShift(), -13);
    // Beam regrouping: the group starts below the middle line, so stems go up to one stem
    // length above its highest note.
    EXPECT_TRUE(first->IsUpOrDown());
    // A4 is the highest note of the group, at 130 - 13 = 117; one stem length of 91 above it gives
    // 208, shared by the lower C4.
    EXPECT_EQ(first->GetEnd(), -13 + 130 + 91);
    EXPECT_EQ(first->GetNextNote(), second);
    EXPECT_EQ(second->GetPreviousNote(), first);

    // The bass staff counts from D3, its own middle line, and a note on that line takes a down
    // stem.
    auto bass = Written("C4", false);
    g.changeNote(bass, "D3", {});
    EXPECT_EQ(bass->GetShift(), 0);
    EXPECT_FALSE(bass->IsUpOrDown());
}

// Each set holds the treble symbols first and the bass symbols second; an empty list stands for a
// staff with nothing new in that set.
std::shared_ptr<Measure> MeasureOf(std::vector<SymbolSet> sets) {
    return std::make_shared<Measure>(MeasureSymbolList(std::move(sets)));
}

std::shared_ptr<Symbol> Quarter(float duration = 1, bool rest = false) {
    // The cast gives both branches of the conditional the common type Symbol.
    std::shared_ptr<Symbol> s =
        rest ? std::shared_ptr<Symbol>(std::make_shared<Rest>()) : std::make_shared<Note>("C", "4");
    s->SetDuration(duration);
    return s;
}

TEST_F(GeneratorTest, GenerateMeasuresTheTrebleStaffAndNumbersNotesSetBySet) {
    auto half = Quarter(2);
    auto q1 = Quarter(), q2 = Quarter(), bassRest = Quarter(4, true), bassNote = Quarter(4);
    auto triplet = Quarter(0.333f), tripletRest = Quarter(0.333f, true);
    MeasureList score{
        MeasureOf({{SymbolList{half}, SymbolList{bassRest}}, {SymbolList{q1, q2}, SymbolList{}}}),
        MeasureOf({{SymbolList{triplet, tripletRest}, SymbolList{bassNote}}})};
    BaseScoreGenerator generator("4", "4");
    ASSERT_TRUE(generator.IsValid());
    const MeasureList out = generator.Generate(score);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0]->GetMeasureLength(), 800);
    // Each 0.333 note is 66.6 px wide and is rounded to 67 before adding; rounding the sum instead
    // would give 133. The bass note of four quarters does not widen the measure.
    EXPECT_EQ(out[1]->GetMeasureLength(), 67 + 67);
    EXPECT_EQ(out[0]->Index(), 1);
    EXPECT_EQ(out[1]->Index(), 2);
    EXPECT_EQ(out[0]->GetIsStartEnd(), 1);
    EXPECT_EQ(out[1]->GetIsStartEnd(), 2);
    // Within a set the treble notes are numbered before the bass ones, rests take no number, and
    // the count runs on across measures.
    EXPECT_EQ(half->Index(), 0);
    EXPECT_EQ(q1->Index(), 1);
    EXPECT_EQ(q2->Index(), 2);
    EXPECT_EQ(triplet->Index(), 3);
    EXPECT_EQ(bassNote->Index(), 4);
    EXPECT_EQ(CommonParams::Instance().noteSumNumber, 5);
}

TEST_F(GeneratorTest, HalvesOfAPixelGoToTheEvenNeighbour) {
    ParamsGetter::Instance().SetUnifiedLenght(100);
    MeasureList score{MeasureOf({{SymbolList{Quarter(0.125f), Quarter(0.375f)}, SymbolList{}}})};
    BaseScoreGenerator("4", "4").Generate(score);
    // The widths are 12.5 and 37.5, which go to 12 and 38. Rounding halves up would give 51 in
    // total, and cutting them off 49.
    EXPECT_EQ(score[0]->GetMeasureLength(), 12 + 38);
    EXPECT_EQ(score[0]->GetIsStartEnd(), 2);  // one measure: the last one
}

TEST_F(GeneratorTest, TimeSignatureThatIsNoIntegerBuildsNoScore) {
    for (const auto& [beats, type] :
         std::vector<std::pair<std::string, std::string>>{{"3.5", "4"}, {"3", ""}, {"x", "4"}}) {
        BaseScoreGenerator generator(beats, type);
        EXPECT_FALSE(generator.IsValid());
        EXPECT_TRUE(generator.Generate({MeasureOf({})}).empty());
    }
    EXPECT_TRUE(BaseScoreGenerator("3", "4").Generate({}).empty());
}

}  // namespace
