#include <chrono>
#include <thread>

#include "Pitch/GetMultiPitchComponent.h"
#include "foundation/CacheData/CacheUserParameter.h"
#include "platform/audio/NoteNames.h"
#include "tests/chord/ChordSceneFixture.h"
#include "tests/support/ListeningFixture.h"

namespace {

// The Chord scene played on a real instrument: the transcription model on TensorFlow Lite, a
// thread pool, and a learner at a piano who strikes the three keys of each chord that halts at
// the judge line, read from the staff. Nothing is put into the detection queue but what the
// detector hears.
class ChordEndToEndTest : public testing_support::ListeningFixture<ChordSceneFixture> {
  protected:
    // Strikes the keys of each halted chord, or the keys `misread` semitones off them, until
    // `done` holds or `limit` seconds pass.
    bool strikeUntil(const std::function<bool()>& done, float limit, int misread = 0) {
        const float step = 1.f / driver.engine().targetFrameRate;
        float waited = 0;
        for (float t = 0; t < limit; t += step) {
            if (done()) {
                return true;
            }
            const auto waiting = halted();
            if (waiting.empty()) {
                waited = 0;
            } else {
                if (waited == 0 || waited > kStrikeAgainAfter) {
                    std::vector<std::string> keys;
                    for (const auto& name : NoteNameMatcher::SplitNames(waiting[0]->octaveStep)) {
                        keys.push_back(audio::noteNameOfMidiKey(
                            audio::midiKeyOfNoteName(name).value_or(0) + misread));
                    }
                    EXPECT_TRUE(learner->play(keys));
                    waited = 0;
                }
                waited += step;
            }
            driver.frames(1);
            if (!waiting.empty()) {
                std::this_thread::sleep_for(kListenPerFrame);
            }
        }
        return done();
    }

    // Boots the scene at a level, played on the instrument, with the detector loaded, and
    // starts the run.
    void startRun(int level) {
        ASSERT_TRUE(learner) << learnerError;
        CacheUserParameter::Instance().setChordPitchType(2);
        CacheUserParameter::Instance().setModelCurrentLevel(kLevelKey, level);
        bootChord();
        auto* pitch = driver.object("Canvas")->getComponent<GetMultiPitchComponent>();
        ASSERT_TRUE(pitch && pitch->HasDetector()) << "the transcription model did not load";
        ASSERT_TRUE(driver.click("Canvas/PlayButton"));
    }
};

TEST_F(ChordEndToEndTest, TriadsPlayedOnAPianoAreHeardByTheDetectorAndJudgedRight) {
    // Level 3: the seven triads of C major in root position around middle C.
    ASSERT_NO_FATAL_FAILURE(startRun(3));
    const float startX = staffX();

    ASSERT_TRUE(strikeUntil([] { return flow().studyRightNote >= 12; }, 80))
        << flow().studyRightNote << " right, " << flow().studyErrorNote << " wrong of "
        << learner->notesPlayed() << " notes played";
    EXPECT_EQ(flow().studyErrorNote, 0);
    EXPECT_LT(staffX(), startX);
}

TEST_F(ChordEndToEndTest, TheSameChordAnOctaveHigherLeavesItWaiting) {
    ASSERT_NO_FATAL_FAILURE(startRun(1));
    const auto struck = [this](int notes) {
        return [this, notes] { return learner->notesPlayed() >= notes; };
    };
    ASSERT_TRUE(strikeUntil(struck(3), 20, 12));
    const float x = staffX();
    // Struck three times more over some 4.5 s: a right answer would have come long before.
    ASSERT_TRUE(strikeUntil(struck(12), 10, 12));
    EXPECT_EQ(flow().studyRightNote + flow().studyErrorNote, 0);
    EXPECT_EQ(halted().size(), 1u);
    EXPECT_FLOAT_EQ(staffX(), x);
}

}  // namespace
