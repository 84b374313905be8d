#pragma once

#include <string>
#include <vector>

#include "app/ListPopups.h"
#include "app/SceneParts.h"
#include "app/Widgets.h"
#include "foundation/CacheData/CacheDataCourse.h"
#include "foundation/CacheData/CacheUserParameter.h"
#include "foundation/Manager/PopupOpener.h"
#include "platform/device/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "tests/support/AppSceneFixture.h"

// A landscape scene whose popup opener opens the song or course list, on the app's test base
// (stores, shipped data, the test backend as the server) with an app version of its own.
class ListPopupFixture : public testing_support::AppSceneFixture {
  protected:
    static constexpr const char* kSongPopup = "Canvas/ItemsSongPopup(Clone)";
    static constexpr const char* kCoursePopup = "Canvas/ItemsCoursePopup(Clone)";
    static constexpr const char* kSongListPath = "/mvapi/song/songDataTestList";
    static constexpr const char* kMaxListPath = "/mvapi/song/mvSongMaxList";
    static constexpr const char* kStudyPath = "/mvapi/song/findStudyData";

    ListPopupFixture() {
        addServices([this](platform::Services& table) { table.application = &application; });
        engine().registerScene("Lists", [](engine::Engine& e) {
            app::registerSongListPopup(e);
            app::registerCourseListPopup(e);
            auto& canvas = app::makeCanvas(e, device::Screen::Orientation::LandscapeLeft);
            app::makeBackground(canvas.transform());
            canvas.addComponent<PopupOpener>();
        });
        EXPECT_TRUE(driver.boot("Lists"));
    }

    void logIn() { AppSceneFixture::logIn("open-songs", "小明"); }

    // Opens a list popup through the scene's opener; its answers are collected in `answers`.
    void open(const char* popupTemplate) {
        auto* opener = driver.object("Canvas")->getComponent<PopupOpener>();
        ASSERT_TRUE(opener);
        opener->popupMatrice = popupTemplate;
        opener->callBack = [this](bool yes, const std::string&) { answers.push_back(yes); };
        opener->OpenPopup();
        driver.seconds(0.5f);  // the popup has grown to its size
    }

    // Closes the open popup with its close button and waits until it is gone.
    void closeWith(const std::string& popup) {
        ASSERT_TRUE(driver.click(popup + "/Window/Panel/CloseButton"));
        ASSERT_TRUE(waitFor([&] { return driver.object(popup) == nullptr; }));
    }

    // Runs frames for a while, letting replies in, for checks that something does not happen
    // (a stalled request stays unanswered meanwhile).
    void runFrames(int frames = 30) {
        for (int i = 0; i < frames; ++i) {
            web.waitForActivity(std::chrono::milliseconds(2));
            driver.frames(1);
        }
    }

    // Scrolls a list ("…/Scroll View") to its end, as a learner's drag would.
    void scrollToEnd(const std::string& view) {
        engine::GameObject* list = driver.object(view);
        ASSERT_TRUE(list);
        ASSERT_TRUE(driver.drag(view, {0, 2000}));
        EXPECT_FLOAT_EQ(list->getComponent<ui::ScrollRect>()->normalizedPosition().y, 1);
    }

    // The names of the list's items in the order the list shows them.
    std::vector<std::string> itemNames(const std::string& content) const {
        std::vector<std::string> names;
        if (engine::GameObject* list = driver.object(content)) {
            for (engine::Transform* child : list->transform().children()) {
                if (child->gameObject().activeSelf() && !child->gameObject().destroyPending()) {
                    names.push_back(child->gameObject().name());
                }
            }
        }
        return names;
    }

    // How many of an item's stars are lit.
    int litStars(const std::string& starsPath, int count) const {
        int lit = 0;
        for (int a = 1; a <= count; ++a) {
            engine::GameObject* star = driver.object(starsPath + "/Star" + std::to_string(a));
            auto* image = star ? star->getComponent<ui::Image>() : nullptr;
            lit += image != nullptr && image->sprite == app::YellowStar();
        }
        return lit;
    }

    device::Application application{"2.1.0", "", net::ShippedFiles::defaultFolder()};
    std::vector<bool> answers;
};
