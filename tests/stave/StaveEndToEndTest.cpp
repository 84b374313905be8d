#include <chrono>
#include <thread>

#include "Pitch/GetMultiPitchComponent.h"
#include "platform/audio/NoteNames.h"
#include "score/NoteNameMatcher.h"
#include "tests/stave/StaveSceneFixture.h"
#include "tests/support/ListeningFixture.h"

namespace {

// The Stave scene with the real detector listening: the transcription model on TensorFlow
// Lite, a thread pool, and a learner at a piano who plays each note that halts at the judge
// line, read from the staff. Nothing is put into the detection queue but what the detector
// hears.
class StaveEndToEndTest : public testing_support::ListeningFixture<StaveSceneFixture> {
  protected:
    // Boots the scene at level 1 in C with the detector loaded and starts the run.
    void startRun() {
        ASSERT_TRUE(learner) << learnerError;
        bootStave();
        ASSERT_EQ(driver.text("Canvas/TopBar/CurrentText"), "C");
        ASSERT_EQ(driver.text("Canvas/TopBar/LevelAmountText"), "1");
        auto* pitch = driver.object("Canvas")->getComponent<GetMultiPitchComponent>();
        ASSERT_TRUE(pitch && pitch->HasDetector()) << "the transcription model did not load";
        ASSERT_TRUE(driver.click("Canvas/PlayButton"));
    }

    static int judgedRight() { return BaseCommonParamsFlow::Instance().studyRightNote; }
    static int judgedWrong() { return BaseCommonParamsFlow::Instance().studyErrorNote; }

    float staffX() {
        return driver.object("Canvas/StaveView/Paragraph1/measureParentMask/measureParent")
            ->transform()
            .localPosition()
            .x;
    }

    // Plays on until `done` holds or `limit` seconds of the scene pass, striking the keys of
    // the notes halted at the judge line, or the keys `misread` semitones off them.
    bool playUntil(const std::function<bool()>& done, float limit, int misread = 0) {
        const float step = 1.f / driver.engine().targetFrameRate;
        float waited = 0;
        for (float t = 0; t < limit; t += step) {
            if (done())
                return true;
            const auto waiting = halted();
            if (waiting.empty()) {
                waited = 0;
            } else {
                if (waited == 0 || waited > kStrikeAgainAfter) {
                    std::vector<std::string> keys;
                    for (auto* judge : waiting)
                        for (auto& name : NoteNameMatcher::SplitNames(judge->octaveStep))
                            keys.push_back(audio::noteNameOfMidiKey(
                                audio::midiKeyOfNoteName(name).value_or(0) + misread));
                    EXPECT_TRUE(learner->play(keys));
                    waited = 0;
                }
                waited += step;
            }
            driver.frames(1);
            if (!waiting.empty())
                std::this_thread::sleep_for(kListenPerFrame);
        }
        return done();
    }
};

TEST_F(StaveEndToEndTest, NotesPlayedOnAPianoAreHeardByTheDetectorAndJudgedRight) {
    ASSERT_NO_FATAL_FAILURE(startRun());
    const float startX = staffX();

    ASSERT_TRUE(playUntil([] { return judgedRight() >= 20; }, 60))
        << judgedRight() << " right, " << judgedWrong() << " wrong of " << learner->notesPlayed()
        << " notes played";
    EXPECT_EQ(judgedWrong(), 0);
    EXPECT_LT(staffX(), startX);
    EXPECT_TRUE(BaseCommonParamsFlow::Instance().isStudyBool);
}

TEST_F(StaveEndToEndTest, AKeyNextToTheNoteLeavesItWaiting) {
    ASSERT_NO_FATAL_FAILURE(startRun());
    const auto struck = [this](int times) {
        return [this, times] { return learner->notesPlayed() >= times; };
    };
    ASSERT_TRUE(playUntil(struck(1), 20, 2));
    const float x = staffX();
    // Struck three times more over some 4.5 s: a right answer would have come long before.
    ASSERT_TRUE(playUntil(struck(4), 10, 2));
    EXPECT_EQ(judgedRight() + judgedWrong(), 0);
    EXPECT_EQ(halted().size(), 1u);
    EXPECT_FLOAT_EQ(staffX(), x);
}

}  // namespace
