#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/Util/CommonParams.h"
#include "score/BaseCommonParamsFlow.h"
#include "score/BaseNoteCollisionFlow.h"
#include "tests/support/AppSceneFixture.h"
#include "tests/support/DetectedPitches.h"

namespace testing_support {

// A scene of a score whose notes halt at the judge line until they are heard, in the app's test
// setting: the judges of the halted notes, and a learner who answers them by injected
// detections, right at once or wrong (too late). `Judge` is the judges' class of the mode.
template <class Judge = BaseNoteCollisionFlow>
class HaltedNoteFixture : public AppSceneFixture {
  protected:
    struct Answers {
        // A late answer comes after the note has stood this long, past the time a right answer
        // has.
        float lateAfter;
        // Judges on inactive objects count too.
        bool inactiveJudges = false;
    };

    explicit HaltedNoteFixture(Answers answers) : answers_(answers) {}

    // The judges of the notes halted at the judge line.
    std::vector<Judge*> halted() {
        std::vector<Judge*> out;
        if (CommonParams::Instance().isMoveBool) {
            return out;
        }
        for (auto* judge : driver.engine().findObjectsOfType<Judge>(answers_.inactiveJudges)) {
            if (judge->isIn && !judge->isCheckPassNoteBool) {
                out.push_back(judge);
            }
        }
        return out;
    }

    // Plays on until `done` holds or `limit` seconds pass, answering each halted note at once
    // unless `wrong` says it is to be late: then only after `lateAfter` seconds. `wrong` is
    // asked with the number of notes judged so far; `eachFrame` looks at the scene after every
    // frame.
    bool playUntil(const std::function<bool()>& done, float limit,
                   const std::function<bool(int judged)>& wrong = {},
                   const std::function<void()>& eachFrame = {}) {
        const float step = 1.f / driver.engine().targetFrameRate;
        float haltedFor = 0;
        for (float t = 0; t < limit; t += step) {
            if (done()) {
                return true;
            }
            const auto waiting = halted();
            if (waiting.empty()) {
                haltedFor = 0;
            } else {
                haltedFor += step;
                const BaseCommonParamsFlow& flow = BaseCommonParamsFlow::Instance();
                const bool late = wrong && wrong(flow.studyRightNote + flow.studyErrorNote);
                if (!late || haltedFor > answers_.lateAfter) {
                    for (auto* judge : waiting) {
                        CommonParams::Instance().PitchDetectionResultQueue.Enqueue(
                            DetectedNotes(judge->octaveStep));
                    }
                    CommonParams::IS_NEW_PITCH = true;
                }
            }
            driver.frames(1);
            if (eachFrame) {
                eachFrame();
            }
        }
        return done();
    }

  private:
    Answers answers_;
};

}  // namespace testing_support
