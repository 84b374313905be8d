/*
 * Checks how the song model turns a chosen MusicXML song and key into measures ready to play, and
 * how a run is counted, scored and recorded. Most tests put a song and a key into the user cache,
 * start the model from it and build the measure list, then read the measures back in order. The
 * model, the caches and the run's counters are shared singletons, so the fixture clears them
 * around each test. The tests of accuracy, score and name fitting call static functions and need
 * no song.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Song/MeasureCreateSong.h"
#include "Song/SongController.h"
#include "Song/SongModel.h"
#include "Song/SongView.h"
#include "foundation/CacheData/CacheDataOther.h"
#include "foundation/CacheData/CacheDataUser.h"
#include "foundation/CacheData/CacheUserParameter.h"
#include "foundation/Util/CommonParams.h"
#include "score/BaseCommonParamsFlow.h"
#include "score/DrawSymbol/Note.h"
#include "score/DrawSymbol/ParamsGetter.h"
#include "score/DrawSymbol/Rest.h"
#include "score/DrawSymbol/SymbolNoteUtil.h"
#include "tests/song/SongScores.h"
#include "tests/support/TestStores.h"

namespace {

using namespace song_scores;

class SongModelTest : public ::testing::Test {
  protected:
    SongModelTest() { reset(); }
    ~SongModelTest() override { reset(); }

    // Runs before and after each test, because a song, key or counter left in one of these
    // singletons would otherwise reach the next test.
    static void reset() {
        CommonParams::ResetForTests();
        BaseCommonParamsFlow::ResetForTests();
        CacheUserParameter::ResetForTests();
        CacheDataUser::ResetForTests();
        CacheDataOther::ResetForTests();
        ParamsGetter::ResetForTests();
        SymbolNoteUtil::ResetForTests();
        SongModel::ResetForTests();
    }

    // Chooses the song and the key, as the song list and the key picker do, and starts the
    // scene's model.
    SongModel& choose(const std::string& xml, const std::string& modeAndKey = "01|C|0|0") {
        // The song's own mode stays C while the chosen key goes into the cache separately, so a
        // test can tell the two apart: a model that read the song's mode would never transpose.
        SongDataBean song;
        song.Id(std::string("7"));
        song.SongName(std::string("小星星"));
        song.Mode(std::string("01|C|0|0"));
        song.Content(xml);
        CacheUserParameter::Instance().SetCurrentSongBean(song);
        CacheUserParameter::Instance().SetCurrentModeAndKey(SongModel::kModeName, modeAndKey);
        SongModel& model = SongModel::Instance();
        // UpdateSongDataBean reads the song cached above, so the cache must be filled first.
        // Building the measures is left to the caller, which can then check the failure too. The
        // reference returned is the singleton: a second call changes the model an earlier
        // reference names.
        model.Start();
        model.UpdateSongDataBean();
        return model;
    }

    // Every note of the prepared song with its chord members, members first, as names.
    static std::vector<std::string> prepared(SongModel& model) {
        std::vector<std::string> names;
        // NextMeasure moves the model forward, so this loop uses the measures up and leaves the
        // model at its last one. CreateMeasureList must have succeeded before.
        while (auto measure = model.NextMeasure()) {
            for (const auto& set : measure->GetMeasureSymbolList()) {
                for (const auto& staff : set) {
                    for (const auto& symbol : staff) {
                        // Rests share these lists with notes; the cast gives null for them, so the
                        // bass rest of a treble-only song adds no name.
                        auto note = std::dynamic_pointer_cast<Note>(symbol);
                        if (!note) {
                            continue;
                        }
                        if (note->HasChord()) {
                            for (const auto& member : note->GetChordList()) {
                                names.push_back(member->StepOctaveAccidentalValue());
                            }
                        }
                        names.push_back(note->StepOctaveAccidentalValue());
                    }
                }
            }
        }
        return names;
    }

    // As a member it is built before the constructor's body and destroyed after the destructor's,
    // so both resets run while it exists.
    TestStores stores;
};

TEST_F(SongModelTest, NotesMoveByWhiteKeysAndTakeTheKeysSignature) {
    struct Case {
        const char* key;
        std::vector<std::string> written;
        std::vector<std::string> heard;
    };
    // The key's third field is the number of white keys to move up, the fourth its signature in
    // fifths. In D (1, 2) E4 moves to F4 and the signature makes it F#4; B4 moves to C5, heard as
    // C#5. In D flat (1, -5) G4 moves to A4, lowered to A flat, which is heard as G#4.
    const Case cases[] = {
        {"01|C|0|0", {"C4", "E4", "F#4", "B4"}, {"C4", "E4", "F#4", "B4"}},
        // D: F and C are raised; a written sharp moves with its note.
        {"01|D|1|2", {"C4", "E4", "F#4", "B4"}, {"D4", "F#4", "G#4", "C#5"}},
        // D flat is spelled with flats, heard by its sharp name.
        {"01|D$|1|-5", {"C4", "E4", "G4", "B4"}, {"C#4", "F4", "G#4", "C5"}},
        {"01|G|4|1", {"C4", "D4", "E4", "B4"}, {"G4", "A4", "B4", "F#5"}},
    };
    for (const Case& c : cases) {
        SongModel& model = choose(Score({Quarters(c.written)}), c.key);
        ASSERT_TRUE(model.CreateMeasureList()) << c.key;
        EXPECT_EQ(prepared(model), c.heard) << c.key;
        // Holds only because prepared() has just read the song to its end.
        EXPECT_TRUE(model.isLastMeasure());
        EXPECT_FALSE(model.NextMeasure());
    }
}

TEST_F(SongModelTest, BothStavesShowTheChosenKeysSignature) {
    SongModel& model = choose(Score({Quarters({"C4", "D4", "E4", "F4"}, "C3")}), "01|A|5|3");
    ASSERT_TRUE(model.CreateMeasureList());
    // One head per staff. The score itself is written with 0 fifths, so the 3 below can only come
    // from the chosen key.
    const auto heads = model.measureList[0]->GetHead();
    ASSERT_TRUE(heads[0] && heads[1]);
    EXPECT_EQ(heads[0]->GetFifths(), "3");
    EXPECT_EQ(heads[1]->GetFifths(), "3");
    EXPECT_EQ(model.headBeatCount, 4);
    EXPECT_EQ(model.currentText, CommonParams::KeyToDisplay("A"));
}

TEST_F(SongModelTest, AWrittenAccidentalLastsToTheEndOfItsMeasureOnly) {
    // The lengths 1 + 1 + 2 fill the four beats. Only the first F carries a sharp in the XML; the
    // next two must inherit it, and the second measure must not.
    SongModel& model =
        choose(Score({MeasureXml(NoteXml("F#4") + NoteXml("F4", 1) + NoteXml("F4", 2)),
                      Quarters({"F4", "F4", "F4", "F4"})}));
    ASSERT_TRUE(model.CreateMeasureList());
    EXPECT_EQ(prepared(model),
              (std::vector<std::string>{"F#4", "F#4", "F#4", "F4", "F4", "F4", "F4"}));
}

TEST_F(SongModelTest, ChordMembersMoveWithTheirNote) {
    const std::string chord =
        NoteXml("C4", 4) + NoteXml("E4", 4, 1, true) + NoteXml("G4", 4, 1, true);
    SongModel& model = choose(Score({MeasureXml(chord)}), "01|D|1|2");
    ASSERT_TRUE(model.CreateMeasureList());
    // C4, E4, G4 move to D4, F#4, A4. The main note D4 comes last because prepared() lists chord
    // members first.
    EXPECT_EQ(prepared(model), (std::vector<std::string>{"F#4", "A4", "D4"}));
}

TEST_F(SongModelTest, AKeyThatWouldLeaveTheKeyboardMakesNoScore) {
    // C8 is the last white key: one key up is beyond the keyboard.
    SongModel& model = choose(Score({Quarters({"C4", "E4", "G7", "C8"})}), "01|D|1|2");
    const auto built = model.CreateMeasureList();
    ASSERT_FALSE(built);
    // G7 can still move to A7, so the error must name C8, the note that fails. The checks after it
    // make sure that no part of the score remains to be played.
    EXPECT_NE(built.error().find("C8"), std::string::npos) << built.error();
    EXPECT_TRUE(model.measureList.empty());
    EXPECT_FALSE(model.NextMeasure());
    EXPECT_FALSE(model.FirstMeasure(0));
    // In C the same song is playable.
    EXPECT_TRUE(choose(Score({Quarters({"C4", "E4", "G7", "C8"})})).CreateMeasureList());
}

TEST_F(SongModelTest, UnreadableScoresAndBadKeysFailCleanly) {
    EXPECT_FALSE(choose("<score-partwise>").CreateMeasureList());
    // A saved key that is not four valid fields counts as C.
    SongModel& model = choose(Score({Quarters({"C4", "D4", "E4", "F4"})}), "01|X|99|0");
    ASSERT_TRUE(model.CreateMeasureList());
    EXPECT_EQ(model.currentModeAndKey, "01|C|0|0");
    EXPECT_EQ(prepared(model), (std::vector<std::string>{"C4", "D4", "E4", "F4"}));
}

TEST_F(SongModelTest, TempoComesFromTheFirstMeasureUpTo120) {
    struct Case {
        int perMinute;
        bool written;
        int expected;
    };
    // The fields are the tempo, whether a mark is written even for 0, and the result. 160 is
    // capped at 120; a missing, zero or negative tempo gives 60.
    for (const Case c : {Case{96, true, 96}, Case{160, true, 120}, Case{0, false, 60},
                         Case{0, true, 60}, Case{-30, true, 60}}) {
        SongModel& model =
            choose(Score({Quarters({"C4", "D4", "E4", "F4"})}, c.perMinute, c.written));
        ASSERT_TRUE(model.CreateMeasureList()) << c.perMinute;
        EXPECT_EQ(model.GetCurrentPerMinute(), c.expected) << c.perMinute;
    }
}

TEST_F(SongModelTest, TheLeadInMeasureIsFourQuarterRests800Wide) {
    SongModel& model = choose(Score({MeasureXml(NoteXml("C4", 4))}));
    ASSERT_TRUE(model.CreateMeasureList());
    const auto first = model.FirstMeasure(-1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetMeasureLength(), 800);
    EXPECT_EQ(first->GetIsStartEnd(), 2);
    EXPECT_EQ(first->Index(), -1);
    EXPECT_FALSE(first->HasHead());
    ASSERT_EQ(first->GetMeasureSymbolList().size(), 4u);
    for (const auto& set : first->GetMeasureSymbolList()) {
        for (const auto& staff : set) {
            // Stops the test before staff[0] is read from an empty list.
            ASSERT_EQ(staff.size(), 1u);
            EXPECT_TRUE(std::dynamic_pointer_cast<Rest>(staff[0]));
            EXPECT_FLOAT_EQ(staff[0]->GetDuration(), 1);
        }
    }
}

TEST_F(SongModelTest, AccuracyCountsRightNotesOverAllNotesAndIsZeroWithoutNotes) {
    // Values from 2 up count as right, 0 and 1 do not: here two of four, so 50.
    EXPECT_FLOAT_EQ(SongModel::Accuracy({0, 1, 2, 3}), 50);
    EXPECT_FLOAT_EQ(SongModel::Accuracy({2, 3, 4}), 100);
    // One of three is 33.333..., which would fail this comparison; the result has to be rounded to
    // two decimals.
    EXPECT_FLOAT_EQ(SongModel::Accuracy({2, 0, 1}), 33.33f);
    EXPECT_FLOAT_EQ(SongModel::Accuracy({2, 3, 0}), 66.67f);
    // No notes would mean 0 / 0, which is NaN in floating point, so this case needs its own
    // answer.
    const float none = SongModel::Accuracy({});
    EXPECT_FALSE(std::isnan(none));
    EXPECT_EQ(none, 0);
}

TEST_F(SongModelTest, TheRecordCarriesTheRunsCounters) {
    SongModel& model = choose(Score({Quarters({"C4", "D4", "E4", "F4"})}), "01|G|4|1");
    ASSERT_TRUE(model.CreateMeasureList());
    model.newSongBean();
    model.ClearAndStart();
    // One zero per note: the four treble notes count, the bass rest does not. The run's values are
    // set after ClearAndStart, which leaves the array zeroed.
    EXPECT_EQ(model.noteRightOrErrorArray, (std::vector<int>{0, 0, 0, 0}));
    model.noteRightOrErrorArray = {2, 3, 1, 0};
    BaseCommonParamsFlow& flow = BaseCommonParamsFlow::Instance();
    flow.studyRightNote = 2;
    flow.studyErrorNote = 1;
    flow.studyUseTime = 12.5f;  // halves go to the even neighbour
    model.CountSongBean();
    const SongBean& bean = model.songBean;
    EXPECT_EQ(bean.ModeKey(), "01|G|4|1");
    EXPECT_EQ(bean.SongDataId(), "7");
    EXPECT_EQ(bean.SongDataName(), "小星星");
    // The chosen song's id 7 goes into SongDataId; the record's own id stays unset here.
    EXPECT_FALSE(bean.Id());
    EXPECT_EQ(bean.StudyRightNote(), 2);
    EXPECT_EQ(bean.StudyErrorNote(), 1);
    EXPECT_EQ(bean.StudyUseTime(), 12);
    // Comes from the array, where 2 and 3 are right out of four notes. The flow counters, 2 right
    // and 1 wrong, would give 66.67.
    EXPECT_FLOAT_EQ(bean.TestRealAccuracy(), 50);
}

TEST_F(SongModelTest, NoChosenSongLeavesTheModelWithoutData) {
    SongModel& model = SongModel::Instance();
    model.Start();
    model.UpdateSongDataBean();
    EXPECT_FALSE(model.ExistSongData());
    SongDataBean empty;
    // A song that is chosen but has empty content counts as no song, just like none at all.
    empty.Content(std::string());
    CacheUserParameter::Instance().SetCurrentSongBean(empty);
    model.UpdateSongDataBean();
    EXPECT_FALSE(model.ExistSongData());
}

TEST_F(SongModelTest, TheScoreAddsHalfTheComboPointsOfEachJudgedNote) {
    // Ten right notes in a row (combo values 2 to 11), then a wrong one: 8 x 6 + 2 x 10 + 5.
    std::vector<int> run;
    for (int v = 2; v <= 11; ++v) {
        run.push_back(v);
    }
    run.push_back(1);
    // A note still at 0 adds nothing to the score.
    run.push_back(0);
    EXPECT_EQ(SongController::ScoreOf(run), 73);
    EXPECT_EQ(SongController::ScoreOf({60, 998, 999}), 300);
    EXPECT_EQ(SongController::ScoreOf({}), 0);
}

TEST_F(SongModelTest, LongNamesAreCutToFit) {
    std::string chinese27, chinese26, chinese23;
    // Each character takes three bytes in UTF-8, so a cut made by bytes could split one. 26
    // characters still fit; 27 are cut to 23 plus three dots, which is 26 again.
    for (int i = 0; i < 27; ++i) {
        chinese27 += "星";
        if (i < 26) {
            chinese26 += "星";
        }
        if (i < 23) {
            chinese23 += "星";
        }
    }
    const auto name = [](const std::string& v) {
        return SongView::Fit(v, SongView::kSongNameRule);
    };
    EXPECT_EQ(name(chinese27).text, chinese23 + "...");
    EXPECT_EQ(name(chinese27).fontSize, 32);
    EXPECT_EQ(name(chinese26).text, chinese26);
    EXPECT_EQ(name(chinese26).fontSize, 32);
    EXPECT_EQ(name("Twinkle").fontSize, 46);
    const auto author = [](const std::string& v) {
        return SongView::Fit(v, SongView::kAuthorRule);
    };
    // 23 letters are too many for an author: 19 are kept, counting spaces, and the dots make 22.
    EXPECT_EQ(author("Wolfgang Amadeus Mozart").text, "Wolfgang Amadeus Mo...");
    EXPECT_EQ(author("法国民歌").fontSize, 40);
}

}  // namespace
