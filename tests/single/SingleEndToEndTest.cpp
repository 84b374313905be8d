#include <chrono>
#include <string>
#include <thread>

#include "Pitch/GetMultiPitchComponent.h"
#include "tests/single/SingleSceneFixture.h"
#include "tests/support/ListeningFixture.h"

namespace {

// The Single scene with the real detector listening: the transcription model on TensorFlow
// Lite, a thread pool, and a learner who plays the note of each bubble on an instrument.
// Nothing is put into the detection queue but what the detector hears.
class SingleEndToEndTest : public testing_support::ListeningFixture<SingleSceneFixture> {
  protected:
    SingleEndToEndTest() { CacheUserParameter::Instance().setSingleAudioSource(2); }

    // Starts `level` of the instrument (1 piano ... 4 harmonica).
    void startLevel(int level, int instrument = 1) {
        ASSERT_TRUE(learner) << learnerError;
        CacheUserParameter::Instance().setChooseMusicalType(instrument);
        CacheUserParameter::Instance().setModelCurrentLevel("single" + std::to_string(instrument),
                                                            level);
        boot();
        auto* pitch = driver.object("Canvas")->getComponent<GetMultiPitchComponent>();
        ASSERT_TRUE(pitch && pitch->HasDetector()) << "the transcription model did not load";
        ASSERT_TRUE(driver.click("Canvas/PlayButton"));
    }

    // Plays the note of the first bubble on `program` until `right` answers or `limit` seconds.
    bool playUntil(int right, float limit, int program) {
        const float step = 1.f / driver.engine().targetFrameRate;
        std::string struck;
        float waited = 0;
        for (float t = 0; t < limit; t += step) {
            if (model().rightNumber >= right)
                return true;
            const std::string bubble = firstBubble();
            if (bubble.empty()) {
                struck.clear();
            } else if (bubble != struck || waited > kStrikeAgainAfter) {
                EXPECT_TRUE(learner->play({bubble.substr(0, bubble.find('*'))}, program));
                struck = bubble;
                waited = 0;
            }
            waited += step;
            driver.frames(1);
            if (!bubble.empty())
                std::this_thread::sleep_for(kListenPerFrame);
        }
        return model().rightNumber >= right;
    }
};

TEST_F(SingleEndToEndTest, BubblesPlayedOnAPianoAreHeardAndPopped) {
    ASSERT_NO_FATAL_FAILURE(startLevel(2));
    ASSERT_TRUE(playUntil(6, 28, 0))
        << model().rightNumber << " right of " << learner->notesPlayed() << " notes played";
    EXPECT_EQ(model().errorNumber, 0);
}

TEST_F(SingleEndToEndTest, BubblesPlayedOnASteelGuitarAreHeardAndPopped) {
    constexpr int kGuitar = 3;
    constexpr int kSteelGuitarProgram = 25;
    ASSERT_NO_FATAL_FAILURE(startLevel(3, kGuitar));
    ASSERT_TRUE(playUntil(6, 28, kSteelGuitarProgram))
        << model().rightNumber << " right of " << learner->notesPlayed() << " notes played";
    EXPECT_EQ(model().errorNumber, 0);
}

TEST_F(SingleEndToEndTest, ANoteNextToTheBubbleLeavesItUnanswered) {
    ASSERT_NO_FATAL_FAILURE(startLevel(1));
    driver.seconds(0.5f);
    ASSERT_EQ(firstBubble(), "C4*");
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(learner->play({"D4"}));
        for (int f = 0; f < 60; ++f) {
            driver.frames(1);
            std::this_thread::sleep_for(kListenPerFrame);
        }
    }
    EXPECT_EQ(model().rightNumber, 0);
    EXPECT_EQ(firstBubble(), "C4*");
}

}  // namespace
