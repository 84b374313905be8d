/*
 * Drives the two ranking popups of the home scene against a test backend and checks their rows,
 * tabs, avatars, scrolling and behaviour after closing. A test first seeds members or scripts a
 * reply, then boots the scene, opens a popup and reads rows back through listRows and label. The
 * order matters: the own places are fetched at boot and a tab's list when the tab is first shown,
 * so data set later is not seen by them. Stalled replies are used where the result depends on
 * which answer arrives first.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/RankingPopups.h"
#include "app/Widgets.h"
#include "foundation/Manager/Popup.h"
#include "foundation/Manager/PopupOpener.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/BaseRankingController.h"
#include "tests/shell/HomeSceneFixture.h"

namespace {

using nlohmann::json;

// The names are used as store modes and as prefixes of the popup's objects, such as "singlePage",
// "singleToggle" and "singleItem". The opener's message counts tabs in this order from 1, so "4"
// is song.
constexpr const char* kModes[] = {"single", "rhythm", "stave", "song", "chord"};

class RankingTest : public HomeSceneFixture {
  protected:
    RankingTest() { notFirstRun(); }

    // Members with results in every mode: "me" (小明) has the second best total of three.
    void seedThreeMembers() {
        // The totals per mode are 90 for the first member, 40 + 30 = 70 for "me" and 10 for the
        // third, which fixes the places 1, 2 and 3. "me" is the only one with two results, which
        // puts it first when practice is counted instead.
        me = storeLogin("wx-me", true);
        const std::string first = backend.seedMember("wx-a", "小红").first;
        const std::string third = backend.seedMember("wx-b", "小刚").first;
        for (const char* mode : kModes) {
            // Stave results keep their score under another key, and song results their level, so
            // the same numbers give the same ranking in all five modes.
            const char* score = std::string(mode) == "stave" ? "studyRightNote" : "score";
            const char* level = std::string(mode) == "song" ? "songDataName" : "level";
            backend.store().addResult(first, mode, {{score, "90"}, {level, "5"}});
            backend.store().addResult(me, mode, {{score, "40"}, {level, "2"}});
            backend.store().addResult(me, mode, {{score, "30"}, {level, "3"}});
            backend.store().addResult(third, mode, {{score, "10"}, {level, "1"}});
        }
    }

    // Home with the stored login renewed and the own places fetched.
    void bootLoggedIn() {
        ASSERT_TRUE(bootHome());
        // The request only shows that the own places were asked for; the settle after it lets the
        // reply arrive before a popup is opened.
        ASSERT_TRUE(waitFor([this] { return received("/mvapi/member/rankingMySelf") > 0; }));
        settle();
    }

    // Returns the opened popup, or null if none came up. EXPECT is used because a gtest ASSERT
    // needs a function that returns void.
    engine::GameObject* open(const char* button) {
        EXPECT_TRUE(driver.click(std::string("Canvas/") + button));
        driver.seconds(0.5f);
        settle();
        return ranking();
    }

    // Finds whichever of the two popups is open, so the helpers below serve both. Null when
    // neither is; page, showTab and listRows do not check for that and need an open popup.
    engine::GameObject* ranking() {
        engine::GameObject* master = popup("RankingPopup");
        return master ? master : popup("HwRankingPopup");
    }

    engine::GameObject* page(const std::string& mode) {
        return ranking()->find("Window/Panel/" + mode + "Page");
    }

    void showTab(const std::string& mode) {
        ASSERT_TRUE(driver.click(*ranking()->find("Window/Panel/" + mode + "Toggle")));
        settle();
    }

    // Returns the rows in child order, which the tests read as the order of places. The name
    // filter passes over other children such as Loading, and rows already destroyed but still
    // attached are not counted.
    std::vector<engine::GameObject*> listRows(const std::string& mode) {
        std::vector<engine::GameObject*> rows;
        engine::GameObject* content = page(mode)->find("Scroll View/Content");
        for (engine::Transform* child : content->transform().children()) {
            if (child->gameObject().name() == "RankingItem(Clone)" &&
                !child->gameObject().destroyed()) {
                rows.push_back(&child->gameObject());
            }
        }
        return rows;
    }

    static std::string label(engine::GameObject& row, const std::string& path) {
        engine::GameObject* o = row.find(path);
        auto* text = o ? o->getComponent<ui::Text>() : nullptr;
        return text ? text->text : "<none>";
    }

    // The single mode's own place as the open popup knows it.
    int ownPlace() {
        engine::GameObject* open = ranking();
        auto* controller = open ? open->getComponent<BaseRankingController>() : nullptr;
        return controller ? controller->singleRankNumber : -1;
    }

    // True as long as the Loading object is found in the tab's list. A list that was loaded but is
    // empty therefore differs from one that never loaded.
    bool loading(const std::string& mode) {
        return page(mode)->find("Scroll View/Content/Loading");
    }

    // The own member's id, set by seedThreeMembers; tests that only call storeLogin leave it
    // unset.
    std::string me;
};

TEST_F(RankingTest, EachTabShowsTheOwnRowAboveTheModesTop100) {
    seedThreeMembers();
    bootLoggedIn();
    ASSERT_TRUE(open("RankingButton"));
    for (const char* mode : kModes) {
        SCOPED_TRACE(mode);
        showTab(mode);
        EXPECT_TRUE(page(mode)->activeInHierarchy());
        engine::GameObject& own = *page(mode)->find(std::string(mode) + "Item");
        EXPECT_EQ(label(own, "Text/Name Text"), "小明");
        EXPECT_EQ(label(own, "Badge/Rank Text"), "第2名");
        EXPECT_EQ(label(own, "Text/Rank Box/Rank Text"), "总分:70");
        // The own row names the better of the two results, 40 on level 2 rather than 30 on level
        // 3, while the total above it adds both to 70.
        EXPECT_EQ(label(own, "Text/Rank Box/Points Text"), "第2关:40分");
        const auto rows = listRows(mode);
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_FALSE(loading(mode));
        const char* names[] = {"小红", "小明", "小刚"};
        const char* scores[] = {"总分:90", "总分:70", "总分:10"};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(label(*rows[i], "Text/Name Text"), names[i]);
            EXPECT_EQ(label(*rows[i], "Badge/Rank Text"), std::to_string(i + 1));
            EXPECT_EQ(label(*rows[i], "Text/Rank Box/Rank Text"), scores[i]);
            // Stacked from the top of the list, each below the one before.
            if (i > 0) {
                // Screen y grows upwards, so a row's top has to lie at or under the bottom of the
                // row before it. The extra 1 allows for rounding.
                EXPECT_LT(ui::Canvas::screenRect(*rows[i]).yMax(),
                          ui::Canvas::screenRect(*rows[i - 1]).y + 1);
            }
        }
        EXPECT_EQ(label(*rows[1], "Text/Rank Box/Points Text"), "双手:70分");
    }
    // Each list is asked for once per opening.
    EXPECT_EQ(received("/mvapi/ranking/singleRanking"), 1u);
    // Going back to a loaded tab must reuse its rows: the count stays at 1 and the three rows are
    // neither lost nor doubled.
    showTab("single");
    EXPECT_EQ(received("/mvapi/ranking/singleRanking"), 1u);
    EXPECT_EQ(listRows("single").size(), 3u);
    shoot("ranking-popup");
}

TEST_F(RankingTest, TheHardWorkingPopupCountsPracticeWithItsModesTitles) {
    seedThreeMembers();
    bootLoggedIn();
    ASSERT_TRUE(open("HwRankingButton"));
    const auto rows = listRows("single");
    ASSERT_EQ(rows.size(), 3u);
    // "me" has two results, the others one each.
    EXPECT_EQ(label(*rows[0], "Text/Name Text"), "小明");
    // The same 2 and 40 come back in the rhythm tab below, but under other titles, since the
    // wording depends on the mode.
    EXPECT_EQ(label(*rows[0], "Text/Rank Box/Rank Text"), "音符数:2");
    EXPECT_EQ(label(*rows[0], "Text/Rank Box/Points Text"), "局数:40");
    engine::GameObject& own = *page("single")->find("singleItem");
    EXPECT_EQ(label(own, "Badge/Rank Text"), "第1名");
    EXPECT_EQ(label(own, "Text/Rank Box/Rank Text"), "音符数:2");
    showTab("rhythm");
    EXPECT_EQ(label(*listRows("rhythm")[0], "Text/Rank Box/Rank Text"), "局数:2");
    EXPECT_EQ(label(*listRows("rhythm")[0], "Text/Rank Box/Points Text"), "40");
    shoot("hw-ranking-popup");
}

TEST_F(RankingTest, TheOpenersMessageChoosesTheFirstTab) {
    seedThreeMembers();
    bootLoggedIn();
    // Has to be set before the click, because the popup picks its first tab while opening. Only
    // that tab's list is requested; the single list stays at 0 requests.
    driver.object("Canvas/RankingButton")->getComponent<PopupOpener>()->message = "4";
    ASSERT_TRUE(open("RankingButton"));
    EXPECT_TRUE(page("song")->activeInHierarchy());
    EXPECT_FALSE(page("single")->activeInHierarchy());
    EXPECT_EQ(received("/mvapi/ranking/songRanking"), 1u);
    EXPECT_EQ(received("/mvapi/ranking/singleRanking"), 0u);
}

TEST_F(RankingTest, LoggedOutTheGuestRowStandsInForTheOwnRows) {
    seedThreeMembers();
    // Seeding stored a login, which has to go before the scene boots. bootHome is called directly
    // because bootLoggedIn waits for a request for the own places.
    CacheDataUser::Instance().removeUser();
    ASSERT_TRUE(bootHome());
    ASSERT_TRUE(open("RankingButton"));
    EXPECT_TRUE(ranking()->find("Window/Panel/GuestItem"));
    EXPECT_FALSE(page("single")->find("singleItem"));
    EXPECT_EQ(listRows("single").size(), 3u);
}

// Rows of a list the server gives, for the cases its own data cannot make.
json Row(int rank, json score, const std::string& name = "某人") {
    return {{"rankNumber", rank}, {"score", std::move(score)}, {"nickName", name}};
}

TEST_F(RankingTest, RowsWithoutAScoreLeaveNoGapAndTagsInNamesStayText) {
    storeLogin("wx-me", true);
    const std::string hostile = "<color=red>坏</color><size=200>大</size>";
    backend.setResult("/mvapi/ranking/singleRanking",
                      {{"ranking100", json::array({Row(1, 50, hostile),
                                                   Row(2, "0"),
                                                   Row(3, 20),
                                                   {{"rankNumber", 4}, {"nickName", "x"}},
                                                   Row(1500, 5)})}});
    bootLoggedIn();
    ASSERT_TRUE(open("RankingButton"));
    // Of the five rows, the one with score "0" and the one with no score are dropped, which leaves
    // places 1, 3 and 1500.
    const auto rows = listRows("single");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(label(*rows[0], "Text/Name Text"), hostile);
    EXPECT_FALSE(rows[0]->find("Text/Name Text")->getComponent<ui::Text>()->richText);
    // The badge shows the server's place, not the position in the list: the second row still says
    // 3. Place 1500 is shown as unranked.
    EXPECT_EQ(label(*rows[1], "Badge/Rank Text"), "3");
    EXPECT_EQ(label(*rows[2], "Badge/Rank Text"), "未上榜");
    // The next row's top must be within a fifth of a row height of the bottom of the first. A gap
    // kept for the dropped place 2 would be about a whole row.
    EXPECT_NEAR(ui::Canvas::screenRect(*rows[1]).yMax(), ui::Canvas::screenRect(*rows[0]).y,
                ui::Canvas::screenRect(*rows[0]).h * 0.2f);
}

TEST_F(RankingTest, AvatarsLoadOnlyAsSmallWebImages) {
    storeLogin("wx-me", true);
    // One valid picture serves several cases. Followed by 6 MiB of zeros it can only be refused
    // for its size, and as a local file only for its scheme.
    const auto png = render::encodePng(render::Texture::solid(render::Color{200, 30, 30}, 8, 8));
    backend.serveFile("face.png", std::string(png.begin(), png.end()));
    backend.serveFile("text.png", "no picture at all");
    backend.serveFile("huge.png",
                      std::string(png.begin(), png.end()) + std::string(6 * 1024 * 1024, '\0'));
    const std::filesystem::path local = folder / "local.png";
    // The unnamed stream is closed at the end of the statement, so the file is complete before the
    // popup could read it.
    std::ofstream(local, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    struct Case {
        std::string url;
        bool shown;
    };
    const Case cases[] = {
        {backend.fileUrl("face.png"), true},  {backend.fileUrl("text.png"), false},
        {backend.fileUrl("huge.png"), false}, {"file://" + local.string(), false},
        {"ftp://127.0.0.1/face.png", false},
    };
    json rows = json::array();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // A score other than zero keeps every row in the list, so that row i belongs to case i.
        json row = Row(static_cast<int>(i) + 1, 10);
        row["headImage"] = cases[i].url;
        rows.push_back(row);
    }
    backend.setResult("/mvapi/ranking/singleRanking", {{"ranking100", rows}});
    bootLoggedIn();
    ASSERT_TRUE(open("RankingButton"));
    driver.seconds(1);
    settle();
    const auto shown = listRows("single");
    ASSERT_EQ(shown.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(shown[i]->find("Avatar")->getComponent<ui::Image>()->sprite != nullptr,
                  cases[i].shown)
            << cases[i].url;
    }
}

TEST_F(RankingTest, MalformedOrFalseListRepliesLeaveTheTabLoading) {
    // The first row is valid, but the malformed score of the second makes the whole list
    // unreadable, so no row appears at all.
    storeLogin("wx-me", true);
    backend.setResult("/mvapi/ranking/singleRanking",
                      {{"ranking100", json::array({Row(1, 50), Row(2, "12 points")})}});
    backend.inject(backend::TestBackend::Fault::Refuse, "/mvapi/ranking/rhythmRanking");
    backend.setResult("/mvapi/ranking/staveRanking", {{"ranking100", json::array()}});
    bootLoggedIn();
    ASSERT_TRUE(open("RankingButton"));
    EXPECT_TRUE(loading("single"));
    EXPECT_TRUE(listRows("single").empty());
    showTab("rhythm");
    EXPECT_TRUE(loading("rhythm"));
    // An empty master list is a loaded one.
    showTab("stave");
    EXPECT_FALSE(loading("stave"));
    EXPECT_TRUE(listRows("stave").empty());
}

TEST_F(RankingTest, AnEmptyHardWorkingListIsAskedForAgain) {
    storeLogin("wx-me", true);
    // Unlike an empty master list, an empty hard-working one does not count as loaded. The tab
    // keeps its Loading object, and coming back to it sends the second request.
    backend.setResult("/mvapi/ranking/singleRanking", {{"hardWorking100", json::array()}});
    bootLoggedIn();
    ASSERT_TRUE(open("HwRankingButton"));
    EXPECT_TRUE(loading("single"));
    showTab("rhythm");
    showTab("single");
    EXPECT_EQ(received("/mvapi/ranking/singleRanking"), 2u);
}

// A top-14 list of the single mode with "me" at place `own`.
void SetPlaces(backend::TestBackend& backend, int own) {
    json rows = json::array();
    for (int place = 1; place <= 14; ++place) {
        rows.push_back(Row(place, 1000 - place, place == own ? "小明" : "成员"));
    }
    backend.setResult("/mvapi/ranking/singleRanking", {{"ranking100", rows}});
    backend.setResult("/mvapi/member/rankingMySelf",
                      {{"singleRankingMySelf", Row(own, 1000 - own, "小明")}});
}

TEST_F(RankingTest, TheListScrollsToTheOwnRowOnlyFromPlaceFiveToAHundred) {
    storeLogin("wx-me", true);
    struct Case {
        int own;
        bool scrolls;
    };
    for (const Case c : {Case{4, false}, Case{12, true}}) {
        SCOPED_TRACE(c.own);
        // Must come before the boot, which already fetches the own places.
        SetPlaces(backend, c.own);
        bootLoggedIn();
        // The list waits until the own place is known, so that it can scroll.
        backend.inject(backend::TestBackend::Fault::Stall, "/mvapi/ranking/singleRanking", 1);
        ASSERT_TRUE(driver.click("Canvas/RankingButton"));
        ASSERT_TRUE(waitFor(
            [this, own = c.own] { return ownPlace() == own && backend.stalledCount() == 1; }));
        backend.releaseStalled();
        ASSERT_TRUE(waitFor([this] { return listRows("single").size() == 14; }));
        const auto rows = listRows("single");
        // A row counts as shown only when it lies wholly inside the scroll view, give or take one
        // pixel.
        const auto shown = [&](engine::GameObject& row) {
            const engine::Rect view = ui::Canvas::screenRect(*page("single")->find("Scroll View"));
            const engine::Rect r = ui::Canvas::screenRect(row);
            return r.y >= view.y - 1 && r.yMax() <= view.yMax() + 1;
        };
        // The scroll is due 0.5 s after the list arrives, so at 0.4 s the first row is still in
        // view for both places.
        driver.seconds(0.4f);
        EXPECT_TRUE(shown(*rows[0]));
        driver.seconds(2);
        // Places run from 1 without gaps, so place 12 is rows[11]. For place 4 the first row must
        // still be visible as well, since nothing scrolled.
        EXPECT_TRUE(shown(*rows[c.own - 1]));
        EXPECT_EQ(shown(*rows[0]), !c.scrolls);
        if (c.scrolls) {
            shoot("ranking-popup-scrolled");
        }
    }
}

TEST_F(RankingTest, RepliesAndTimersAfterThePopupClosedDoNothing) {
    seedThreeMembers();
    bootLoggedIn();
    backend.inject(backend::TestBackend::Fault::Stall, "/mvapi/ranking/singleRanking", 1);
    backend.inject(backend::TestBackend::Fault::Stall, "/mvapi/member/rankingMySelf", 1);
    ASSERT_TRUE(driver.click("Canvas/RankingButton"));
    // Both replies must be held before the popup closes; otherwise they could arrive while it is
    // still open and the late case would not be tested.
    ASSERT_TRUE(waitFor([this] { return backend.stalledCount() == 2; }));
    ranking()->getComponent<Popup>()->noCloseCallBack();
    driver.seconds(1);
    ASSERT_EQ(ranking(), nullptr);
    backend.releaseStalled();
    settle();
    EXPECT_TRUE(driver.engine().findObjectsOfType<BaseRankingController>(true).empty());
    // The cache is the run's: the late reply still refreshed it.
    EXPECT_EQ(RankingParams::Instance()
                  .rankingBeanMySelfDict.at(RankingParams::SINGLE_RANKING_MYSELF)
                  .RankNumber(),
              2);

    // The scroll to the own row is due 0.5 s after the list; the popup closes before.
    SetPlaces(backend, 12);
    backend.inject(backend::TestBackend::Fault::Stall, "/mvapi/ranking/singleRanking", 1);
    ASSERT_TRUE(driver.click("Canvas/RankingButton"));
    ASSERT_TRUE(waitFor([this] { return ownPlace() == 12 && backend.stalledCount() == 1; }));
    backend.releaseStalled();
    ASSERT_TRUE(waitFor([this] { return !listRows("single").empty(); }));
    auto* controller = ranking()->getComponent<BaseRankingController>();
    // Shows that the timer is really pending before the popup closes; without this check the test
    // could pass with no timer at all. The 2 s that follow run well past its due time.
    EXPECT_TRUE(controller->isInvoking("ScrollToOwnRow"));
    controller->gameObject().getComponent<Popup>()->noCloseCallBack();
    driver.seconds(2);
    EXPECT_EQ(ranking(), nullptr);
}

}  // namespace
