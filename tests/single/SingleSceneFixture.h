#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Single/ScoreViewSingle.h"
#include "Single/SingleModel.h"
#include "Single/SinglePlayController.h"
#include "Single/SingleSecondBGController.h"
#include "Single/SingleSongController.h"
#include "Single/SingleView.h"
#include "app/scenes/SingleScene.h"
#include "foundation/CacheData/CacheDataOther.h"
#include "foundation/CacheData/CacheUserParameter.h"
#include "foundation/Util/RandomScript.h"
#include "foundation/Util/StatlyManager.h"
#include "platform/ui/Canvas.h"
#include "tests/support/AppSceneFixture.h"

// The Single scene in the app's test setting, portrait, with the usage events it reports.
class SingleSceneFixture : public testing_support::AppSceneFixture {
  protected:
    SingleSceneFixture() : AppSceneFixture(kPortrait) {
        alsoReset({&SingleModel::ResetForTests});
        driver.engine().registerScene("Single", app::buildSingle);
        driver.engine().registerScene("Home", [](engine::Engine&) {});
        StatlyManager::SetReporter([this](const std::string& key, const std::string& value) {
            events.emplace_back(key, value);
        });
        RandomScript::Seed(7);
        // The tutorial has been seen, unless a test asks for it.
        CacheDataOther::Instance().setCacheInt(CacheDataOther::MODEL_INT_SINGLE_TUTORIAL_01, 1);
    }

    std::string logIn() { return AppSceneFixture::logIn("open-single"); }

    // The saved level of the piano before the scene starts.
    static void saveLevel(int level) {
        CacheUserParameter::Instance().setModelCurrentLevel("single1", level);
    }

    void boot() { ASSERT_TRUE(driver.boot("Single")); }

    // Boots and starts the level; the first bubble falls 0.3 s later.
    void startLevel() {
        boot();
        ASSERT_TRUE(driver.click("Canvas/PlayButton"));
        driver.seconds(0.4f);
    }

    SinglePlayController& drill() {
        return *driver.object("Canvas")->getComponent<SinglePlayController>();
    }
    SingleSongController& song() {
        return *driver.object("Canvas")->getComponent<SingleSongController>();
    }
    static SingleModel& model() { return SingleModel::Instance(); }

    std::vector<engine::GameObject*> bubbles() {
        auto* area = driver.engine().find(ScoreViewSingle::kParagraph);
        return area ? ScoreViewSingle::Bubbles(*area) : std::vector<engine::GameObject*>{};
    }
    std::string firstBubble() {
        const auto all = bubbles();
        return all.empty() ? std::string() : all.front()->name();
    }

    // Presses an on-screen key as a finger would: near the bottom of a white key, where no
    // black key covers it, or in the middle of a black one.
    void pressKey(const std::string& key) {
        engine::GameObject* object = driver.object("Canvas/KBObject/" + key);
        ASSERT_TRUE(object) << key;
        driver.frames(1);
        const engine::Rect r = ui::Canvas::screenRect(*object);
        const bool black = key.find('#') != std::string::npos;
        const engine::Vec2 at{r.x + r.w / 2, black ? r.y + r.h / 2 : r.y + r.h * 0.1f};
        driver.engine().input().pointerDown(at);
        driver.frames(1);
        driver.engine().input().pointerUp(at);
        driver.frames(2);
    }
    // The on-screen key that answers a bubble: the one of its names that is a key
    // ("D$4*C#4*" is answered by "C#", "E#4*F4*" by "F").
    static std::string keyFor(const std::string& bubble) {
        const SingleModel& m = model();
        for (size_t start = 0; start < bubble.size();) {
            const size_t star = bubble.find('*', start);
            std::string name = bubble.substr(start, star - start);
            name.pop_back();
            for (const auto& key : m.whiteKBNames) {
                if (key == name) {
                    return name;
                }
            }
            for (const auto& key : m.blackKBNames) {
                if (key == name) {
                    return name;
                }
            }
            if (star == std::string::npos) {
                break;
            }
            start = star + 1;
        }
        return {};
    }

    bool popupOpen() { return driver.engine().find("Canvas/LevelUpPopupSingle(Clone)") != nullptr; }
    bool confirmOpen() { return driver.engine().find("Canvas/SingleConfirm(Clone)") != nullptr; }

    // Answers every bubble right on the keyboard until `done` or `limit` seconds.
    bool answerUntil(const std::function<bool()>& done, float limit) {
        for (float t = 0; t < limit; t += 0.1f) {
            if (done()) {
                return true;
            }
            const std::string bubble = firstBubble();
            if (!bubble.empty()) {
                pressKey(keyFor(bubble));
            } else {
                driver.seconds(0.1f);
            }
        }
        return done();
    }

    std::vector<std::pair<std::string, std::string>> events;
};
