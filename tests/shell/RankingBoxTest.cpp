/*
 * Boots a scene with a ranking box for each mode and compares the labels with the replies of a
 * test backend. Earlier places are cached before the boot; a box then asks for the current place,
 * shows the rise between the two and stores the new one. Because the cached places are shared
 * through RankingParams, each case sets them again before it boots.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "app/RankingPopups.h"
#include "app/Widgets.h"
#include "platform/ui/Text.h"
#include "shell/RankingBoxController.h"
#include "shell/ReplyFields.h"
#include "tests/shell/CachedPlaces.h"
#include "tests/shell/HomeSceneFixture.h"

namespace {

using nlohmann::json;

constexpr moduleName kAll[] = {moduleName::single, moduleName::rhythm, moduleName::stave,
                               moduleName::song, moduleName::chord};
// The paths stand in the order of kAll. The rhythm entry is null because that box sends no
// request, so loops over this array have to skip it.
constexpr const char* kMySelf[] = {
    "/mvapi/ranking/singleRankingMySelf", nullptr, "/mvapi/ranking/staveRankingMySelf",
    "/mvapi/ranking/songRankingMySelf", "/mvapi/ranking/chordRankingMySelf"};

// A scene with one ranking box for each mode.
class RankingBoxTest : public HomeSceneFixture {
  protected:
    RankingBoxTest() {
        driver.engine().registerScene("RankingBoxes", [](engine::Engine& e) {
            auto& canvas = app::makeCanvas(e, device::Screen::Orientation::Portrait);
            app::makeBackground(canvas.transform());
            // The boxes are spaced 300 apart, at 700, 400, 100, -200 and -500.
            float y = 700;
            for (moduleName mode : kAll) {
                app::addRankingBox(canvas.transform(), mode, {0, y});
                y -= 300;
            }
        });
    }

    RankingBoxController& box(moduleName mode) {
        for (auto* b : driver.engine().findObjectsOfType<RankingBoxController>(true)) {
            if (b->moduleNameValue == mode) {
                return *b;
            }
        }
        // Throwing ends the test with a clear failure, where returning a reference to nothing
        // could not be allowed.
        throw std::runtime_error("no box");
    }

    static std::string text(const engine::Ref<engine::GameObject>& label) {
        return label->getComponent<ui::Text>()->text;
    }

    // The four values of a box: master change and rank, hard-working change and rank.
    std::vector<std::string> values(moduleName mode) {
        RankingBoxController& b = box(mode);
        return {text(b.rankingValue), text(b.rankingValue2), text(b.hardWorkingValue),
                text(b.hardWorkingValue2)};
    }

    void answerEveryMode(const json& result) {
        for (const char* path : kMySelf) {
            if (path != nullptr) {
                backend.setResult(path, result);
            }
        }
    }
};

// A null row stands for a member without a place and becomes an empty list, not a list holding
// null.
json List(json row) {
    return row.is_null() ? json::array() : json::array({row});
}

// The rank is passed as JSON so that a case can send a number, digits in a string or a word that
// is no number.
json Place(json rank) {
    return {{"id", "m1"}, {"nickName", "小明"}, {"rankNumber", std::move(rank)}, {"score", 12}};
}

TEST_F(RankingBoxTest, EachBoxShowsThePlaceAndHowFarItRose) {
    storeLogin("wx-me", true);
    struct Case {
        int before;
        json now;  // the first row's place, or null for an empty list
        const char* change;
        const char* rank;
    };
    // The rise is the old place minus the new one: 40 to 37 gives 3. With 0 cached there is no old
    // place, and the whole 37 is shown. From 30 to 37 is a drop and reads as no change. An empty
    // list, 0 and 1500 all count as unranked.
    const Case cases[] = {
        {0, 37, "上升<color=red>37</color>位", "排名<color=red>37</color>位"},
        {40, "37", "上升<color=red>3</color>位", "排名<color=red>37</color>位"},
        {30, 37, "无变化", "排名<color=red>37</color>位"},
        // Dropping out of the ranking is no rise.
        {30, nullptr, "无变化", "未上榜"},
        {30, 0, "无变化", "未上榜"},
        {30, 1500, "无变化", "未上榜"},
        {0, 0, "无变化", "未上榜"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        SCOPED_TRACE(c.now.dump());
        // Needed in every round, because the round before has replaced the cached places with its
        // own reply.
        CachePlaces(c.before);
        const json row = c.now.is_null() ? json() : Place(c.now);
        answerEveryMode({{"rankingMySelfList", List(row)}, {"hardWorkingMySelfList", List(row)}});
        ASSERT_TRUE(driver.boot("RankingBoxes"));
        settle();
        for (moduleName mode :
             {moduleName::single, moduleName::stave, moduleName::song, moduleName::chord}) {
            // Both lists carry the same row, so the master pair and the hard-working pair must
            // read alike.
            EXPECT_EQ(values(mode), (std::vector<std::string>{c.change, c.rank, c.change, c.rank}))
                << static_cast<int>(mode);
            EXPECT_FALSE(box(mode).noLoginText->activeSelf());
        }
        // The rhythm box shows its labels but asks for nothing.
        EXPECT_TRUE(box(moduleName::rhythm).rankingValue->activeSelf());
        EXPECT_EQ(values(moduleName::rhythm),
                  (std::vector<std::string>(4, app::kRankingBoxUnknown)));
        if (c.before == 40) {
            shoot("ranking-boxes");
        }
        if (!c.now.is_null()) {
            // The new place is stored as received, even 0 or 1500, which the label shows as
            // unranked. An empty list brings no number to compare.
            EXPECT_EQ(RankingParams::Instance()
                          .rankingBeanMySelfDict.at(RankingParams::CHORD_HARDWORKING__MYSELF)
                          .RankNumber(),
                      ReplyFields::Integer(c.now));
        }
    }
    EXPECT_EQ(received("/mvapi/ranking/rhythmRankingMySelf"), 0u);
}

TEST_F(RankingBoxTest, AMalformedOrLateReplyChangesNothing) {
    storeLogin("wx-me", true);
    CachePlaces(30);
    // Only the second list is bad, yet the valid 12 in the first must not be used either: the
    // labels keep their unknown text and the cache keeps 30.
    answerEveryMode(
        {{"rankingMySelfList", List(Place(12))}, {"hardWorkingMySelfList", List(Place("twelve"))}});
    ASSERT_TRUE(driver.boot("RankingBoxes"));
    settle();
    EXPECT_EQ(values(moduleName::single), (std::vector<std::string>(4, app::kRankingBoxUnknown)));
    EXPECT_EQ(RankingParams::Instance()
                  .rankingBeanMySelfDict.at(RankingParams::SINGLE_RANKING_MYSELF)
                  .RankNumber(),
              30);

    // Replies to boxes that are gone.
    answerEveryMode(
        {{"rankingMySelfList", List(Place(12))}, {"hardWorkingMySelfList", List(Place(12))}});
    // Without a path the fault applies to requests in general. Four are held, one for each mode
    // except rhythm.
    backend.inject(backend::TestBackend::Fault::Stall);
    ASSERT_TRUE(driver.boot("RankingBoxes"));
    ASSERT_TRUE(waitFor([this] { return backend.stalledCount() == 4; }));
    for (moduleName mode : kAll) {
        driver.engine().destroy(box(mode).gameObject());
    }
    // Gives the engine a frame to carry out the destruction before the replies are let go.
    driver.frames(1);
    backend.clearFaults();
    backend.releaseStalled();
    settle();
    // The late replies were well formed, so a stored 12 here would mean that a destroyed box had
    // still handled one.
    EXPECT_EQ(RankingParams::Instance()
                  .rankingBeanMySelfDict.at(RankingParams::SINGLE_RANKING_MYSELF)
                  .RankNumber(),
              30);
}

TEST_F(RankingBoxTest, LoggedOutTheBoxKeepsItsText) {
    ASSERT_TRUE(driver.boot("RankingBoxes"));
    settle();
    for (moduleName mode : kAll) {
        EXPECT_TRUE(box(mode).noLoginText->activeSelf());
        EXPECT_FALSE(box(mode).rankingValue->activeSelf());
    }
    // Without a login no box may ask the backend for anything, so the list of requests stays
    // empty.
    EXPECT_TRUE(backend.received().empty());
    shoot("ranking-boxes-logged-out");
}

}  // namespace
