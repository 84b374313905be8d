/*
 * Reads the score files that ship with the program and checks that they hold what the modes rely
 * on. A general pass proves that each listed score parses and that both staves fill each measure;
 * the other tests pin the titles, tempo and notes of songs and the exact layout of the templates.
 * Symbols are reached by measure, then set, then staff (0 treble, 1 bass), then place in the
 * staff. The tests fail when a file is edited in a way that moves these places, even if it still
 * parses.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "ScoreTestSupport.h"
#include "platform/net/ShippedFiles.h"
#include "score/DrawSymbol/SymbolDurations.h"

namespace {

class ShippedScoresTest : public ScoreTest {
  protected:
    // The name must begin with a slash, since it is appended to the folder with no separator.
    static std::string DataPath(const std::string& name) {
        return net::ShippedFiles::defaultFolder().string() + name;
    }

    // A function that returns a value cannot use ASSERT, so a missing file is reported and the
    // reading goes on with an empty text, which still returns a facade.
    static std::unique_ptr<XmlFacade> ReadShipped(const std::string& name) {
        // Binary mode hands the bytes to the parser unchanged, with no translation of line ends.
        std::ifstream file(DataPath(name), std::ios::binary);
        EXPECT_TRUE(file) << "missing " << name;
        auto score = Read(std::string(std::istreambuf_iterator<char>(file), {}));
        EXPECT_TRUE(score->Succeeded()) << name << ": " << score->GetErrorMessage();
        return score;
    }

    // Both staves of every measure fill the time signature, and the first measure carries
    // both clefs and the time signature that the modes read.
    static void ExpectFullMeasures(const XmlFacade& score) {
        ASSERT_FALSE(score.GetMeasureList().empty());
        ASSERT_TRUE(score.GetBeat());
        // The time signature in quarter notes: 6/8 gives 4 * 6 / 8 = 3. Starting with 4.0f keeps
        // the division from cutting off a fraction, as in 3/8, which is 1.5.
        const float quarters = 4.0f * std::stoi(score.GetBeat()->GetBeats()) /
                               std::stoi(score.GetBeat()->GetBeatType());
        const Measure& first = *score.GetMeasureList().front();
        EXPECT_TRUE(first.HasHead());
        EXPECT_TRUE(first.HasBeat());
        EXPECT_EQ(first.GetHead()[0]->GetSign(), "G");
        EXPECT_EQ(first.GetHead()[1]->GetSign(), "F");
        int number = 0;
        for (const auto& measure : score.GetMeasureList()) {
            ++number;
            float treble = 0;
            float bass = 0;
            for (const auto& set : measure->GetMeasureSymbolList()) {
                // Within a set both staves must last equally long, so that the next set starts at
                // the same moment in both hands. IsSameTime is used instead of == because lengths
                // are rounded to three decimals and their sums may be slightly off.
                EXPECT_TRUE(SymbolNoteUtil::IsSameTime(DurationOf(set[0]), DurationOf(set[1])))
                    << "measure " << number;
                treble += DurationOf(set[0]);
                bass += DurationOf(set[1]);
            }
            EXPECT_TRUE(SymbolNoteUtil::IsSameTime(treble, quarters)) << "measure " << number;
            EXPECT_TRUE(SymbolNoteUtil::IsSameTime(bass, quarters)) << "measure " << number;
        }
    }

    // A chord counts as one note, as its other members sit in the chord list of the first one and
    // not in the staff.
    static int CountNotes(const XmlFacade& score, int staff) {
        int count = 0;
        for (const auto& measure : score.GetMeasureList()) {
            for (const auto& set : measure->GetMeasureSymbolList()) {
                for (const auto& symbol : set[staff]) {
                    count += std::dynamic_pointer_cast<Note>(symbol) ? 1 : 0;
                }
            }
        }
        return count;
    }

    // Gives null for a rest, so a caller must test the result unless the score is known to have a
    // note there.
    static std::shared_ptr<Note> AsNote(const std::shared_ptr<Symbol>& symbol) {
        return std::dynamic_pointer_cast<Note>(symbol);
    }
};

TEST_F(ShippedScoresTest, EveryShippedScoreReadsCleanly) {
    for (const char* name :
         {"/STDemo.xml", "/staveDemo.xml", "/rhythmDemo.xml", "/chordDemo.xml", "/test.xml",
          "/xiaoxingxing_song.xml", "/xinnianhao_song.xml", "/xiaotuziguaiguai_song.xml",
          "/xiaoxingxing.xml", "/fenshuajiang.xml", "/baluobo.xml", "/yifenqian.xml",
          "/liangzhilaohu.xml", "/xinnianhao.xml", "/xiaotuzi.xml", "/huanlesong.xml"}) {
        SCOPED_TRACE(name);
        auto score = ReadShipped(name);
        ExpectFullMeasures(*score);
    }
}

TEST_F(ShippedScoresTest, SongsHaveTwoHandsATempoAndTheirTitle) {
    const std::pair<const char*, const char*> songs[] = {
        {"/xiaoxingxing_song.xml", "小星星"},
        {"/xinnianhao_song.xml", "新年好"},
        {"/xiaotuziguaiguai_song.xml", "小兔子乖乖"},
        {"/test.xml", "C大调音阶练习"},
    };
    // Both hands must have notes, and the first measure must carry the tempo, at most 120 beats
    // per minute.
    for (const auto& [name, title] : songs) {
        SCOPED_TRACE(name);
        auto score = ReadShipped(name);
        EXPECT_EQ(score->GetWorkTitle(), title);
        EXPECT_GT(CountNotes(*score, 0), 0);
        EXPECT_GT(CountNotes(*score, 1), 0);
        ASSERT_TRUE(score->GetMeasureList().front()->GetMetronome());
        EXPECT_LE(score->GetMeasureList().front()->GetMetronome()->GetPerMinute(), 120);
        // The Song mode transposes by white keys: every written note is a natural.
        for (const auto& measure : score->GetMeasureList()) {
            for (const auto& set : measure->GetMeasureSymbolList()) {
                for (const auto& staff : set) {
                    for (const auto& symbol : staff) {
                        if (auto note = AsNote(symbol)) {
                            EXPECT_EQ(note->GetAccidental(), "");
                        }
                    }
                }
            }
        }
    }
}

// Joins the steps of the treble notes in the first two measures. The cast is used unchecked, so
// these measures must hold no treble rest.
TEST_F(ShippedScoresTest, TwinkleStartsWithItsWellKnownNotes) {
    auto score = ReadShipped("/xiaoxingxing_song.xml");
    std::string melody;
    for (int m = 0; m < 2; ++m) {
        for (const auto& set : score->GetMeasureList()[m]->GetMeasureSymbolList()) {
            for (const auto& symbol : set[0]) {
                melody += AsNote(symbol)->GetStep();
            }
        }
    }
    EXPECT_EQ(melody, "CCGGAAG");
}

TEST_F(ShippedScoresTest, SingleTemplateStartsWithATrebleNoteOverABassRest) {
    auto score = ReadShipped("/STDemo.xml");
    // The first set of the first measure; both of its staves must have a symbol before index 0 may
    // be read.
    const auto& set = score->GetMeasureList()[0]->GetMeasureSymbolList()[0];
    ASSERT_FALSE(set[0].empty());
    ASSERT_FALSE(set[1].empty());
    auto note = AsNote(set[0][0]);
    ASSERT_TRUE(note);
    EXPECT_EQ(note->GetAccidental(), "");
    EXPECT_TRUE(std::dynamic_pointer_cast<Rest>(set[1][0]));
}

// The groups are found by fixed places, so a set added in front would shift them all. The size
// checks use ASSERT because reading past the end of a vector is undefined, and they have to come
// before the indexing.
TEST_F(ShippedScoresTest, StaveTemplateHoldsTheFiveGroups) {
    auto score = ReadShipped("/staveDemo.xml");
    const auto& measures = score->GetMeasureList();
    ASSERT_GE(measures.size(), 2u);
    const auto& first = measures[0]->GetMeasureSymbolList();
    const auto& second = measures[1]->GetMeasureSymbolList();
    ASSERT_GE(first.size(), 3u);
    ASSERT_GE(second.size(), 2u);
    // Quarter note and quarter rest.
    ASSERT_EQ(first[0][0].size(), 1u);
    EXPECT_EQ(first[0][0][0]->GetType(), 4);
    EXPECT_TRUE(std::dynamic_pointer_cast<Rest>(first[0][1][0]));
    EXPECT_FLOAT_EQ(first[0][1][0]->GetDuration(), 1.0f);
    // Two beamed eighths, one half note.
    ASSERT_EQ(first[1][0].size(), 2u);
    // In first[1][0][0] the indexes are the second set, the treble staff and its first symbol.
    EXPECT_EQ(AsNote(first[1][0][0])->GetBeam(), "begin");
    EXPECT_EQ(AsNote(first[1][0][1])->GetBeam(), "end");
    ASSERT_EQ(first[2][0].size(), 1u);
    EXPECT_FLOAT_EQ(first[2][0][0]->GetDuration(), 2.0f);
    // Four beamed eighths over the first two sets of measure 2.
    ASSERT_EQ(second[0][0].size(), 2u);
    ASSERT_GE(second[1][0].size(), 2u);
    const char* words[] = {"begin", "continue", "continue", "end"};
    const std::shared_ptr<Symbol> four[] = {second[0][0][0], second[0][0][1], second[1][0][0],
                                            second[1][0][1]};
    // The beam runs across the border of two sets: two eighths in each, 4 * 0.5 = 2 quarters in
    // all, with one begin and one end.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(AsNote(four[i])->GetBeam(), words[i]);
        EXPECT_FLOAT_EQ(four[i]->GetDuration(), 0.5f);
    }
}

TEST_F(ShippedScoresTest, ChordTemplateHoldsARestCellThenACMajorTriad) {
    auto score = ReadShipped("/chordDemo.xml");
    // The chord is looked for in the last measure, where the first set holds the rest and the
    // second the triad.
    const auto& sets = score->GetMeasureList().back()->GetMeasureSymbolList();
    ASSERT_GE(sets.size(), 2u);
    EXPECT_TRUE(std::dynamic_pointer_cast<Rest>(sets[0][0][0]));
    ASSERT_EQ(sets[1][0].size(), 1u);
    auto root = AsNote(sets[1][0][0]);
    ASSERT_TRUE(root);
    // The staff holds the root alone; E and G hang in its chord list, in rising order.
    ASSERT_EQ(root->GetChordList().size(), 2u);
    EXPECT_EQ(root->GetStep() + root->GetOctave(), "C4");
    EXPECT_EQ(root->GetChordList()[0]->GetStep() + root->GetChordList()[0]->GetOctave(), "E4");
    EXPECT_EQ(root->GetChordList()[1]->GetStep() + root->GetChordList()[1]->GetOctave(), "G4");
}

TEST_F(ShippedScoresTest, RhythmTemplateHoldsTheCellsOfBothHands) {
    auto score = ReadShipped("/rhythmDemo.xml");
    const auto& measures = score->GetMeasureList();
    // Must hold before the loop, which gives the first eight measures to the right hand and the
    // last eight to the left.
    ASSERT_EQ(measures.size(), 16u);
    int rightCells = 0;
    int leftCells = 0;
    for (size_t m = 0; m < measures.size(); ++m) {
        // The hand doubles as the staff index, so 1 - hand is the other staff.
        const int hand = m < 8 ? 0 : 1;
        for (const auto& set : measures[m]->GetMeasureSymbolList()) {
            ASSERT_FALSE(set[hand].empty()) << "measure " << m + 1;
            // The resting hand may hold nothing but rests; a note there would belong to no cell.
            // Each set of the playing hand counts as one cell, however many notes it has.
            for (const auto& symbol : set[1 - hand]) {
                EXPECT_TRUE(std::dynamic_pointer_cast<Rest>(symbol)) << "measure " << m + 1;
            }
            (hand == 0 ? rightCells : leftCells) += 1;
        }
    }
    // The server's weight arrays are indexed by these cells.
    EXPECT_EQ(rightCells, 23);
    // The counts differ between the hands, so a weight array made for one does not fit the other.
    // Adding or removing a set in the template changes them.
    EXPECT_EQ(leftCells, 22);
}

}  // namespace
