/*
 * Follows a course through its model without a scene: a generated score is chosen, turned into
 * measures in the course's key, read out note by note, and finally summed up as a record. The
 * model, the flow and the caches are singletons, so the fixture resets them around each test, and
 * a loop inside one test keeps working on the same instances. CreateMeasureList has to succeed
 * before measures are read or a record is asked for; NextMeasure then hands the measures out one
 * at a time until it returns null.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Course/CourseModel.h"
#include "Course/MeasureCreateCourse.h"
#include "foundation/CacheData/CacheDataCourse.h"
#include "foundation/CacheData/CacheUserParameter.h"
#include "foundation/Util/CommonParams.h"
#include "score/BaseCommonParamsFlow.h"
#include "score/DrawSymbol/Head.h"
#include "score/DrawSymbol/Note.h"
#include "score/DrawSymbol/ParamsGetter.h"
#include "score/DrawSymbol/Rest.h"
#include "score/DrawSymbol/SymbolNoteUtil.h"
#include "score/ResultPopupRules.h"
#include "tests/course/CourseScore.h"
#include "tests/support/TestStores.h"

namespace {

class CourseModelTest : public ::testing::Test {
  protected:
    CourseModelTest() { reset(); }
    ~CourseModelTest() override { reset(); }

    static void reset() {
        CommonParams::ResetForTests();
        ParamsGetter::ResetForTests();
        SymbolNoteUtil::ResetForTests();
        BaseCommonParamsFlow::ResetForTests();
        CourseModel::ResetForTests();
        CacheDataCourse::ResetForTests();
        CacheUserParameter::ResetForTests();
    }

    // Chooses a course with this score in this key, as the course list and its callback do.
    CourseModel& choose(const std::string& score, const std::string& modeAndKey) {
        CourseDataBean course;
        course.Id(std::string("7"));
        course.Name(std::string("练习曲"));
        course.Mode(modeAndKey);
        course.Content(score);
        // The model is given no course directly, so the bean has to be the current one before the
        // calls below.
        CacheDataCourse::Instance().SetCurrentCourseBean(course);
        CourseModel& model = CourseModel::Instance();
        model.Start();
        model.UpdateCourseDataBean();
        model.UpdateCacheModeAndKey();
        model.UpdateCourseDataBean();
        return model;
    }

    // The sharp names of the treble notes of every measure, in order.
    static std::vector<std::string> trebleNames(CourseModel& model) {
        // Reading uses the measures up: afterwards the model stands at its last measure, and a
        // second call would find no names. Rests fail the cast and are left out, so a lead-in of
        // rests adds nothing.
        std::vector<std::string> names;
        while (auto measure = model.NextMeasure())
            for (const auto& set : measure->GetMeasureSymbolList())
                for (const auto& symbol : set[0])
                    if (auto note = std::dynamic_pointer_cast<Note>(symbol))
                        names.push_back(note->StepOctaveAccidentalValue());
        return names;
    }

    TestStores stores;
};

TEST_F(CourseModelTest, TheLeadInMeasureIsFourQuarterRestsOnBothStaves) {
    const MeasureCreateCourse create("01|G|4|1");
    const auto measure = create.CreateFirstMeasure();
    ASSERT_EQ(measure->GetMeasureSymbolList().size(), 4u);
    for (const auto& set : measure->GetMeasureSymbolList())
        for (const auto& staff : set) {
            // Has to stop the test here, since front() on an empty staff is undefined.
            ASSERT_EQ(staff.size(), 1u);
            ASSERT_NE(std::dynamic_pointer_cast<Rest>(staff.front()), nullptr);
            EXPECT_FLOAT_EQ(staff.front()->GetDuration(), 1);
        }
    EXPECT_EQ(measure->GetMeasureLength(), 800);
    EXPECT_EQ(measure->GetIsStartEnd(), 2);
    EXPECT_EQ(measure->Index(), 0);
    EXPECT_FALSE(measure->HasHead());
    ASSERT_NE(measure->GetMetronome(), nullptr);
    EXPECT_EQ(measure->GetMetronome()->GetPerMinute(), 60);
}

TEST_F(CourseModelTest, ACourseIsTransposedIntoItsOwnKey) {
    CourseModel& model = choose(CourseScore(1, 4, {"C4", "B4", "E4", "G4"}), "01|G|4|1");
    ASSERT_TRUE(model.CreateMeasureList());
    EXPECT_EQ(model.CurrentModeAndKey(), "01|G|4|1");
    EXPECT_EQ(model.CurrentText(), "G");
    EXPECT_EQ(model.HeadBeatCount(), 4);
    // One sharp on both staves; every note four white keys up, F spelled sharp.
    for (const auto& head : model.MeasureList().front()->GetHead())
        EXPECT_EQ(head->GetFifths(), "1");
    // Each note rises seven semitones, so B4 becomes F#5. This also walks the model to its end,
    // which the two checks below depend on.
    EXPECT_EQ(trebleNames(model), (std::vector<std::string>{"G4", "F#5", "B4", "D5"}));
    EXPECT_TRUE(model.isLastMeasure());
    EXPECT_EQ(model.NextMeasure(), nullptr);
}

TEST_F(CourseModelTest, AWrittenAccidentalLastsToTheEndOfTheCourse) {
    // Measure 2 writes F#4; the plain F4 of measure 5 is still sharp.
    std::vector<std::string> pitches(20, "C4");
    // With four notes a measure, index 4 opens measure 2 and index 16 opens measure 5. CourseScore
    // writes no accidental for the plain F4 and the key has no sharps, so a sharp at index 16 can
    // only have been carried over from index 4.
    pitches[4] = "F#4";
    pitches[16] = "F4";
    CourseModel& model = choose(CourseScore(5, 4, pitches), "01|C|0|0");
    ASSERT_TRUE(model.CreateMeasureList());
    const auto names = trebleNames(model);
    ASSERT_EQ(names.size(), 20u);
    EXPECT_EQ(names[4], "F#4");
    EXPECT_EQ(names[16], "F#4");
}

TEST_F(CourseModelTest, ScoresThatCannotBeDrawnAreRefused) {
    // Not a score at all, and a course whose highest note would leave the keyboard in B.
    for (const std::string& score :
         {std::string("<score-partwise"), CourseScore(1, 4, {"C4", "C4", "C4", "A7"})}) {
        CourseModel& model = choose(score, "01|B|6|5");
        // Raised by eleven semitones, A7 would be G#8, above C8, the top key of a piano. The
        // message is cut to 40 characters because the second score is a whole document.
        EXPECT_FALSE(model.CreateMeasureList()) << score.substr(0, 40);
        EXPECT_EQ(model.FirstMeasure(), nullptr);
        EXPECT_EQ(model.NextMeasure(), nullptr);
    }
}

TEST_F(CourseModelTest, AStoredKeyThatIsNoModeAndKeyReadsAsTheDefault) {
    CourseModel& model = choose(CourseScore(1, 4, {"C4"}), "01|Q|99|x");
    // The mode part "01" is well formed, yet the whole string gives way to the default rather than
    // just its key, and the C4 below comes out untransposed.
    EXPECT_EQ(model.CurrentModeAndKey(), "01|C|0|0");
    ASSERT_TRUE(model.CreateMeasureList());
    EXPECT_EQ(trebleNames(model).front(), "C4");
}

TEST_F(CourseModelTest, TheRecordCountsEveryNoteOfTheCourse) {
    struct Case {
        int notes, right, wrong;
        float accuracy;
        int stars;
    };
    // 15 right of 20: 75.00, two stars; 44 right of 48, past the 40-note answer window: 91.67,
    // three; nothing judged: 0 and none.
    for (const Case& c :
         {Case{20, 15, 5, 75.f, 2}, Case{48, 44, 4, 91.67f, 3}, Case{20, 0, 0, 0.f, 0}}) {
        // Four beats a measure, so the note count of a case has to be a multiple of four. The
        // single pitch repeats for the whole score.
        CourseModel& model = choose(CourseScore(c.notes / 4, 4, {"C4"}), "01|C|0|0");
        ASSERT_TRUE(model.CreateMeasureList());
        ASSERT_EQ(CommonParams::Instance().noteSumNumber, c.notes);
        BaseCommonParamsFlow& flow = BaseCommonParamsFlow::Instance();
        model.ClearAndStart();
        // The cases share one flow, so the counts are emptied by hand; otherwise the 20 answers of
        // the first case could add to the 48 of the second.
        flow.successQueue.clear();
        flow.studyRightNote = flow.studyErrorNote = 0;
        // Right answers come first and wrong ones last, which tells the two ways of counting
        // apart: the last 40 of 48 answers hold 36 right, or 90 %, while the whole course gives 44
        // / 48, or 91.67 %.
        for (int i = 0; i < c.right + c.wrong; ++i)
            flow.AddAnswer(i < c.right);
        // Each call adds one to the practice time, hence the 2 expected below. Without any the
        // model gives no record, even for a course with answers to count.
        model.AddStudyUsetime();
        model.AddStudyUsetime();
        const auto bean = model.CreateCourseBean();
        ASSERT_TRUE(bean);
        EXPECT_EQ(bean->StudyRightNote(), c.right);
        EXPECT_EQ(bean->StudyErrorNote(), c.wrong);
        EXPECT_FLOAT_EQ(bean->TestRealAccuracy(), c.accuracy);
        EXPECT_EQ(bean->StudyUseTime(), 2);
        // CourseName carries the mode and key; the title of the piece is in SongDataName.
        EXPECT_EQ(bean->CourseName(), "01|C|0|0");
        EXPECT_EQ(bean->SongDataId(), "7");
        EXPECT_EQ(bean->SongDataName(), "练习曲");
        EXPECT_EQ(ResultPopupRules::Song(flow.testRealAccuracy).litStars(), c.stars);
    }
}

TEST_F(CourseModelTest, NoPracticeTimeGivesNoRecord) {
    CourseModel& model = choose(CourseScore(1, 4, {"C4"}), "01|C|0|0");
    ASSERT_TRUE(model.CreateMeasureList());
    model.ClearAndStart();
    // A drawn and started course is not enough: AddStudyUsetime was never called.
    EXPECT_FALSE(model.CreateCourseBean());
}

}  // namespace
