#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Chord/ChordController.h"
#include "Chord/CommonParamsChord.h"
#include "Chord/NoteCollisionChord.h"
#include "Chord/SelectOptionController.h"
#include "app/scenes/ChordScene.h"
#include "foundation/Util/CommonParams.h"
#include "platform/engine/GameObject.h"
#include "score/BaseCommonParamsFlow.h"
#include "score/LevelUpPopupChordController.h"
#include "tests/support/HaltedNoteFixture.h"

// The Chord scene in the app's test setting. A learner answers the chords that halt at the
// judge line, by tapping their names or by the detections the detector would put into the
// queue, right at once or wrong.
class ChordSceneFixture : public testing_support::HaltedNoteFixture<NoteCollisionChord> {
  protected:
    static constexpr const char* kChordPath = "/mvapi/chord/add";
    static constexpr const char* kLevelKey = "chordMajor3AndMinor3";
    static constexpr const char* kPopup = "Canvas/LevelUpPopupChord(Clone)";
    static constexpr const char* kMeasureParent =
        "Canvas/ChordView/Paragraph1/measureParentMask/measureParent";

    // A wrong chord heard on the instrument comes after the 2 s a right answer has.
    static constexpr float kLateAfter = 2.3f;

    ChordSceneFixture() : HaltedNoteFixture({.lateAfter = kLateAfter}) {
        alsoReset({&CommonParamsChord::ResetForTests});
        driver.engine().registerScene("Chord", app::buildChord);
        driver.engine().registerScene("Home", [](engine::Engine&) {});
    }

    std::string logIn() { return AppSceneFixture::logIn("open-chord"); }

    // Boots the scene and waits until the staff is drawn.
    void bootChord() {
        ASSERT_TRUE(driver.boot("Chord"));
        driver.seconds(1.2f);
    }

    ChordController& controller() {
        return *driver.object("Canvas")->getComponent<ChordController>();
    }
    SelectOptionController& options() {
        return *driver.object("Canvas/OptionPanel")->getComponent<SelectOptionController>();
    }
    static BaseCommonParamsFlow& flow() { return BaseCommonParamsFlow::Instance(); }
    static bool inExam() { return !flow().isStudyBool; }
    static std::size_t judged() { return flow().successQueue.size(); }

    // The chord-name button with this text; null when there is none.
    engine::GameObject* button(const std::string& text) {
        for (const auto& weak : options().Buttons()) {
            if (auto b = weak.lock(); b && b->name() == text && b->activeInHierarchy()) {
                return b.get();
            }
        }
        return nullptr;
    }
    // A button of the level's set that does not name `label`.
    engine::GameObject* otherButton(const std::string& label) {
        for (const auto& weak : options().Buttons()) {
            if (auto b = weak.lock(); b && b->name() != label) {
                return b.get();
            }
        }
        return nullptr;
    }
    bool tap(const std::string& text) {
        engine::GameObject* b = button(text);
        return b && driver.click(*b);
    }

    enum class Answer { Taps, Detections };
    static constexpr float kReadingTime = 0.3f;

    // Plays on until `done` holds or `limit` seconds pass, answering each halted chord right
    // after a moment's reading
    // unless `wrong` says it is to be wrong: a wrong name is tapped first, or, heard on the
    // instrument, it is played only after the 2 s a right answer has.
    bool playUntil(const std::function<bool()>& done, float limit, Answer by = Answer::Taps,
                   const std::function<bool()>& wrong = {}) {
        const float step = 1.f / driver.engine().targetFrameRate;
        float haltedFor = 0;
        for (float t = 0; t < limit; t += step) {
            if (done()) {
                return true;
            }
            const auto waiting = halted();
            if (waiting.empty()) {
                haltedFor = 0;
                driver.frames(1);
                continue;
            }
            haltedFor += step;
            // A learner reads the chord before answering.
            if (haltedFor < kReadingTime) {
                driver.frames(1);
                continue;
            }
            const bool miss = wrong && wrong();
            NoteCollisionChord& judge = *waiting.front();
            if (by == Answer::Taps) {
                if (miss) {
                    engine::GameObject* other = otherButton(judge.realSolFaName);
                    if (!other || !driver.click(*other)) {
                        return false;
                    }
                }
                if (!tap(judge.realSolFaName)) {
                    return false;
                }
                t += 6 * step;
                continue;
            }
            if (!miss || haltedFor > kLateAfter) {
                CommonParams::Instance().PitchDetectionResultQueue.Enqueue(
                    testing_support::DetectedNotes(judge.octaveStep));
                CommonParams::IS_NEW_PITCH = true;
            }
            driver.frames(1);
        }
        return done();
    }

    bool popupOpen() { return driver.engine().find(kPopup) != nullptr; }
    std::size_t popups() {
        return driver.engine().findObjectsOfType<LevelUpPopupChordController>().size();
    }
    bool examButtonShown() {
        auto* b = driver.object("Canvas/StartExamButton");
        return b && b->transform().localPosition().y > -400;
    }
    float staffX() { return driver.object(kMeasureParent)->transform().localPosition().x; }

    // Starts a run and plays the study phase until the exam has begun.
    void reachExam(Answer by = Answer::Taps) {
        bootChord();
        ASSERT_TRUE(driver.click("Canvas/PlayButton"));
        ASSERT_TRUE(playUntil([&] { return examButtonShown(); }, 120, by));
        ASSERT_TRUE(driver.click("Canvas/StartExamButton"));
        ASSERT_TRUE(playUntil([] { return inExam(); }, 10, by));
    }
};
