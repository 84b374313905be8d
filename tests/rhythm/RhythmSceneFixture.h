#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Rhythm/BothHandsContext.h"
#include "Rhythm/BothHandsController.h"
#include "Rhythm/RhythmController.h"
#include "Rhythm/RhythmModel.h"
#include "app/scenes/RhythmScene.h"
#include "foundation/CacheData/CacheDataOther.h"
#include "foundation/CacheData/CacheUserParameter.h"
#include "foundation/Util/RandomScript.h"
#include "platform/ui/Canvas.h"
#include "score/DrawSymbol/Note.h"
#include "tests/support/AppSceneFixture.h"

// The Rhythm scene in the app's test setting, and a learner who taps the pads.
class RhythmSceneFixture : public testing_support::AppSceneFixture {
  protected:
    static constexpr const char* kAddPath = "/mvapi/rhythm/add";
    static constexpr const char* kWeightPath = "/mvapi/rhythm/rhythmWeightList";
    static constexpr const char* kLevelListPath = "/mvapi/rhythm/rhythmLevelList";
    static constexpr const char* kRightPad = "Canvas/RightPadSlot/RightRhythmClickArea";
    static constexpr const char* kLeftPad = "Canvas/LeftPadSlot/LeftRhythmClickArea";
    static constexpr const char* kStatus = "Canvas/TopBar/StatusText";
    static constexpr const char* kScore = "Canvas/TopBar/ScoreAmountText";

    RhythmSceneFixture() {
        alsoReset({&RhythmModel::ResetForTests, &BothHandsContext::ResetForTests});
        driver.engine().registerScene("Rhythm", app::buildRhythm);
        driver.engine().registerScene("Home", [](engine::Engine&) {});
        RandomScript::Seed(11);
        // The tutorial has been seen, unless a test asks for it.
        CacheDataOther::Instance().setCacheInt(CacheDataOther::MODEL_INT_RHYTHM_TUTORIAL_01, 1);
    }

    // Weights of one quarter-note cell for every level of both hands: an exercise of quarters.
    void quartersOnly(int levels) {
        nlohmann::json rows = nlohmann::json::array();
        for (int hand = 1; hand <= 2; ++hand) {
            for (int level = 0; level < levels; ++level) {
                rows.push_back({{"modelType", hand}, {"weightArray", "5"}});
            }
        }
        backend.setResult(kWeightPath, rows);
    }

    std::string logIn() { return AppSceneFixture::logIn("open-rhythm"); }

    static void saveHands(const std::string& hands) {
        CacheUserParameter::Instance().SetCurrentModeAndKey(RhythmModel::kModeName, hands);
    }

    // Boots the scene and waits until the weights have come and the exercise is drawn.
    void bootRhythm() {
        ASSERT_TRUE(driver.boot("Rhythm"));
        ASSERT_TRUE(waitFor([&] { return !backend.received(kWeightPath).empty(); }));
        ASSERT_TRUE(waitFor([&] { return !driver.active("Canvas/Stave View/Loading"); }));
        driver.seconds(1.2f);
    }

    RhythmController& controller() {
        return *driver.object("Canvas")->getComponent<RhythmController>();
    }
    static RhythmModel& model() { return RhythmModel::Instance(); }
    static std::shared_ptr<BothHandsController> hand(bool right) {
        return (right ? BothHandsContext::Instance().rightController
                      : BothHandsContext::Instance().leftController)
            .lock();
    }

    // Note onsets of a hand's exercise, in beats.
    static std::vector<float> onsets(bool right) {
        std::vector<float> out;
        float beats = 0;
        if (auto h = hand(right)) {
            for (const auto& symbol : h->symbolList) {
                if (std::dynamic_pointer_cast<Note>(symbol)) {
                    out.push_back(beats);
                }
                beats += symbol->GetDuration();
            }
        }
        return out;
    }

    enum class TapBy { Key, Pointer };
    void press(bool right, TapBy by) {
        auto& input = driver.engine().input();
        if (by == TapBy::Key) {
            input.keyDown(right ? engine::Key::J : engine::Key::F);
            return;
        }
        engine::GameObject* pad = driver.object(right ? kRightPad : kLeftPad);
        ASSERT_TRUE(pad);
        const engine::Rect r = ui::Canvas::screenRect(*pad);
        input.pointerDown({r.x + r.w / 2, r.y + r.h / 2});
    }
    void release(bool right, TapBy by) {
        auto& input = driver.engine().input();
        if (by == TapBy::Key) {
            input.keyUp(right ? engine::Key::J : engine::Key::F);
            return;
        }
        engine::GameObject* pad = driver.object(right ? kRightPad : kLeftPad);
        const engine::Rect r = ui::Canvas::screenRect(*pad);
        input.pointerUp({r.x + r.w / 2, r.y + r.h / 2});
    }

    // After the start button: waits for a click, taps each hand's first note on it, then
    // every later note `offset(hand, k)` beats off its place, by the tap clock, and plays on
    // until the run is judged. Hands: the hands of the mode.
    // firstOffset: how many beats after the click the first taps come.
    void playRun(const std::vector<bool>& hands,
                 const std::function<float(bool right, std::size_t k)>& offset, TapBy by,
                 float firstOffset = 0) {
        driver.seconds(1.1f);  // the pads slide in
        // A click has just sounded when the time since the last click starts again.
        float last = model().intervalTime;
        for (int i = 0; i < 200 && model().intervalTime >= last; ++i) {
            last = model().intervalTime;
            driver.frames(1);
        }
        const float beat = model().oneBeatDuration;
        while (model().intervalTime < firstOffset * beat) {
            driver.frames(1);
        }
        struct Tap {
            float at;
            bool right;
        };
        std::vector<Tap> taps;
        for (bool right : hands) {
            const auto notes = onsets(right);
            for (std::size_t k = 0; k < notes.size(); ++k) {
                taps.push_back({(notes[k] + (k == 0 ? 0 : offset(right, k))) * beat, right});
            }
        }
        std::stable_sort(taps.begin(), taps.end(),
                         [](const Tap& a, const Tap& b) { return a.at < b.at; });
        std::size_t next = 0;
        const float frame = 1.f / driver.engine().targetFrameRate;
        for (int i = 0; i < 4000 && controller().RunArmed(); ++i) {
            std::vector<bool> pressed;
            // The first taps (each hand's first note) start the tap clock together; later
            // ones come when the clock reaches them, one a frame per pad.
            while (next < taps.size()) {
                const bool due = model().theFirstPorint
                                     ? model().rightLineTime + frame / 2 >= taps[next].at
                                     : taps[next].at == 0;
                if (!due ||
                    std::find(pressed.begin(), pressed.end(), taps[next].right) != pressed.end()) {
                    break;
                }
                press(taps[next].right, by);
                pressed.push_back(taps[next].right);
                ++next;
            }
            driver.frames(1);
            for (bool right : pressed) {
                release(right, by);
            }
        }
    }
};
