/*
 * Opens the practice scenes that carry a ranking box and compares the box's labels, its drawn
 * pixels and the places cached in `RankingParams` with the reply set at the backend. The cached
 * places are both input and result: the box works out the rise from them and then stores the new
 * ones. A test therefore sets login, cache and reply before it boots the scene, which asks the
 * server as it starts. Each test runs once per `SceneCase`. The rhythm case has no path, so the
 * shared tests branch on that, and the reply tests run only for scenes that ask.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Rhythm/BothHandsContext.h"
#include "Rhythm/RhythmModel.h"
#include "Single/SingleModel.h"
#include "Song/SongModel.h"
#include "app/RankingPopups.h"
#include "app/SceneRegistry.h"
#include "foundation/CacheData/CacheDataOther.h"
#include "foundation/CacheData/CacheDataSong.h"
#include "foundation/CacheData/CacheUserParameter.h"
#include "platform/canvas/CanvasRenderer.h"
#include "platform/render/Frame.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "shell/RankingBoxController.h"
#include "shell/RankingParams.h"
#include "tests/shell/CachedPlaces.h"
#include "tests/support/AppSceneFixture.h"

namespace {

using nlohmann::json;

// A practice scene with a ranking box, and what its box asks the server for.
struct SceneCase {
    const char* scene;
    // Picks the keys of the mode's two rankings through `RankingModes::Of`.
    moduleName mode;
    // Also decides the orientation: 540 x 960 is portrait, 960 x 540 landscape.
    engine::Vec2 window;
    const char* mySelf;  // none: the box asks for nothing
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// `SceneCase`. Without it a failure would print the parameter as raw bytes.
void PrintTo(const SceneCase& c, std::ostream* out) {
    *out << c.scene;
}

const SceneCase kSingle{
    "Single", moduleName::single, {540, 960}, "/mvapi/ranking/singleRankingMySelf"};
const SceneCase kRhythm{"Rhythm", moduleName::rhythm, {960, 540}, nullptr};
const SceneCase kSong{"Song", moduleName::song, {960, 540}, "/mvapi/ranking/songRankingMySelf"};

// The rank is passed as JSON so that a test can send a number, a numeric string such as "55", or
// something that is no place at all.
json Place(json rank) {
    return {{"id", "m1"}, {"nickName", "小明"}, {"rankNumber", std::move(rank)}, {"score", 12}};
}

json Places(json master, json hardWorking) {
    return {{"rankingMySelfList", json::array({Place(std::move(master))})},
            {"hardWorkingMySelfList", json::array({Place(std::move(hardWorking))})}};
}

// A practice scene as a logged-in member who has seen its tutorial opens it, with the song or
// the exercise it needs at hand.
class ModeRankingBoxTest : public ::testing::WithParamInterface<SceneCase>,
                           public testing_support::AppSceneFixture {
  protected:
    ModeRankingBoxTest() : AppSceneFixture(GetParam().window) {
        // These objects outlive a single test, so without the resets one scene's state would carry
        // over into the next case.
        alsoReset({&RankingParams::ResetForTests, &SingleModel::ResetForTests,
                   &RhythmModel::ResetForTests, &BothHandsContext::ResetForTests,
                   &SongModel::ResetForTests, &CacheDataSong::ResetForTests});
        app::registerScenes(driver.engine());
        for (const char* seen : {CacheDataOther::MODEL_INT_SINGLE_TUTORIAL_01,
                                 CacheDataOther::MODEL_INT_RHYTHM_TUTORIAL_01,
                                 CacheDataOther::MODEL_INT_SONG_TUTORIAL_01}) {
            CacheDataOther::Instance().setCacheInt(seen, 1);
        }
        SongDataBean song;
        song.Id(std::string("-1"));
        song.SongName(std::string("小星星"));
        song.Mode(std::string("01|C|0|0"));
        // ASSERT returns from the function it stands in and can't be used in a constructor. A
        // failed read is therefore recorded with EXPECT, and an empty score takes the place of the
        // content.
        auto score = shipped.read("xiaoxingxing_song.xml");
        EXPECT_TRUE(score.ok()) << score.error();
        song.Content(score.ok() ? *score : std::string());
        CacheUserParameter::Instance().SetCurrentSongBean(song);
        // Rhythms of one quarter-note cell at every level.
        json weights = json::array();
        // Two hands with 30 levels each give 60 entries, all of hand 1 before those of hand 2.
        for (int hand = 1; hand <= 2; ++hand) {
            for (int level = 0; level < 30; ++level) {
                weights.push_back({{"modelType", hand}, {"weightArray", "5"}});
            }
        }
        backend.setResult("/mvapi/rhythm/rhythmWeightList", weights);
    }

    // Uses `at()`, so a missing key is an error and not a fresh entry with a default place.
    static int cached(const char* key) {
        return RankingParams::Instance().rankingBeanMySelfDict.at(key).RankNumber();
    }
    const char* rankingKey() const { return RankingModes::Of(GetParam().mode).rankingKey; }
    const char* hardWorkingKey() const { return RankingModes::Of(GetParam().mode).hardWorkingKey; }

    // Rhythms for both hands, whose grand staff stands highest, for whoever is logged in.
    void bootScene() {
        CacheUserParameter::Instance().SetCurrentModeAndKey(RhythmModel::kModeName, "Both");
        ASSERT_TRUE(driver.boot(GetParam().scene));
        // Settles twice: first for the requests of the scene's start, then, after 1.5 s of engine
        // time, for what was sent meanwhile.
        settle();
        driver.seconds(1.5f);
        settle();
    }

    // Null unless the scene has exactly one box, so a duplicate fails the tests just like a
    // missing one.
    RankingBoxController* box() {
        const auto boxes = driver.engine().findObjectsOfType<RankingBoxController>(true);
        return boxes.size() == 1 ? boxes.front() : nullptr;
    }
    static std::string text(const engine::Ref<engine::GameObject>& label) {
        return label->getComponent<ui::Text>()->text;
    }
    // Master change and place, hard-working change and place.
    std::vector<std::string> values() {
        // Dereferences `box()` without a check, so the scene must be open and hold its one box.
        RankingBoxController& b = *box();
        return {text(b.rankingValue), text(b.rankingValue2), text(b.hardWorkingValue),
                text(b.hardWorkingValue2)};
    }

    // What the window shows now.
    render::Frame frame() {
        auto opened = canvas::CanvasRenderer::open();
        EXPECT_TRUE(opened) << opened.error();
        // The frame takes the window's size, so one screen unit is one pixel and label rectangles
        // can be used on it directly.
        const engine::Vec2 size = driver.engine().screenSize();
        render::Frame out(static_cast<int>(size.x), static_cast<int>(size.y));
        if (opened) {
            for (auto* c : driver.engine().findObjectsOfType<ui::Canvas>()) {
                c->fitToScreen();
            }
            (*opened)->draw(driver.engine(), out, render::Color::white());
        }
        return out;
    }
    // An object's rectangle in the frame's pixels (rows from the top).
    engine::Rect inFrame(const engine::GameObject& object) {
        // Screen rectangles count y from the bottom, frame rows from the top. In a window 540
        // high, a rectangle with y = 400 and height 100 ends at 500 and so begins at row 540 - 500
        // = 40.
        const engine::Rect r = ui::Canvas::screenRect(object);
        return {r.x, driver.engine().screenSize().y - r.yMax(), r.w, r.h};
    }
};

// The box shows the member's places in the mode's two rankings and how far each rose since the
// last fetch, and keeps the new places; the rhythm box shows its titles and asks for nothing.
TEST_P(ModeRankingBoxTest, LoggedInTheBoxShowsThePlacesAndHowFarTheyRose) {
    logIn();
    // The old place is 40 in both rankings. A reply of 37 is a rise of 40 - 37 = 3, while 55 is a
    // lower place and reads as no change. The 55 is sent as a string, which has to be accepted
    // like a number.
    CachePlaces(40);
    if (GetParam().mySelf) {
        backend.setResult(GetParam().mySelf, Places(37, "55"));
    }
    bootScene();
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(box()->moduleNameValue, GetParam().mode);
    EXPECT_FALSE(box()->noLoginText->activeSelf());
    EXPECT_TRUE(box()->rankingText->activeSelf());
    EXPECT_TRUE(box()->hardWorkingValue2->activeSelf());
    if (GetParam().mySelf) {
        EXPECT_EQ(values(), (std::vector<std::string>{"上升<color=red>3</color>位",
                                                      "排名<color=red>37</color>位", "无变化",
                                                      "排名<color=red>55</color>位"}));
        EXPECT_EQ(backend.received(GetParam().mySelf).size(), 1u);
        // The new places replace the old ones even where the member fell, so the next rise is
        // counted from 55.
        EXPECT_EQ(cached(rankingKey()), 37);
        EXPECT_EQ(cached(hardWorkingKey()), 55);
    } else {
        // With a member logged in the rhythm box still shows the placeholder in all four values,
        // and the cached 40 stays.
        EXPECT_EQ(values(), (std::vector<std::string>(4, app::kRankingBoxUnknown)));
        EXPECT_TRUE(backend.received("/mvapi/ranking/rhythmRankingMySelf").empty());
        EXPECT_EQ(cached(rankingKey()), 40);
    }
    shoot(std::string("ranking-box-") + GetParam().scene);
}

// At the default window size the box lies inside the window over nothing else of the scene,
// all its ink (the titles, the places in red) stays inside it, and its figures are drawn.
TEST_P(ModeRankingBoxTest, TheBoxIsDrawnWholeAndClearOfTheSceneAroundIt) {
    logIn();
    // With 0 in the cache, a reply of 1000 reads as a rise of 1000. Both the change and the place
    // then have four digits, which makes the texts wide enough to test the labels' room.
    CachePlaces(0);
    if (GetParam().mySelf) {
        backend.setResult(GetParam().mySelf, Places(1000, 1000));
    }
    bootScene();
    ASSERT_NE(box(), nullptr);
    engine::GameObject& object = box()->gameObject();
    const engine::Rect area = inFrame(object);
    const engine::Vec2 window = driver.engine().screenSize();
    EXPECT_GE(area.x, 0);
    EXPECT_GE(area.y, 0);
    EXPECT_LE(area.xMax(), window.x);
    EXPECT_LE(area.yMax(), window.y);

    const render::Frame with = frame();
    // The same scene is drawn with and without the box and no engine time passes in between, so
    // the frames differ only by what the box draws. It is switched on again because the labels are
    // measured and read afterwards.
    object.setActive(false);
    const render::Frame without = frame();
    object.setActive(true);
    // Pixels the box touches at all, and those it covers whole.
    const auto touched = [&](int x, int y) {
        return x >= std::floor(area.x) && x < std::ceil(area.xMax()) && y >= std::floor(area.y) &&
               y < std::ceil(area.yMax());
    };
    // The two tests differ on edges that fall inside a pixel. For an area from x = 10.4 to 20.6,
    // columns 10 to 20 are touched but only 11 to 19 are covered. Pixels on such an edge mix box
    // and scene and are counted by neither check.
    const auto covered = [&](int x, int y) {
        return x >= std::ceil(area.x) && x < std::floor(area.xMax()) && y >= std::ceil(area.y) &&
               y < std::floor(area.yMax());
    };
    int outsideChanged = 0, underneathInk = 0;
    // The scene's ground, taken at the middle of the box's area in the frame without the box. The
    // check below expects the whole area to have this one colour.
    const render::Color plain =
        without.at(static_cast<int>(area.x + area.w / 2), static_cast<int>(area.y + area.h / 2));
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            const render::Color a = with.at(x, y), b = without.at(x, y);
            if (!touched(x, y)) {
                // Adds 1 for a pixel where any channel differs; outside the box there is no
                // tolerance.
                outsideChanged += a.r != b.r || a.g != b.g || a.b != b.b;
            } else if (covered(x, y)) {
                // Adds 1 when the channel differences sum to more than 12. Differences of 5, 4 and
                // 3 still pass as ground, while 5, 4 and 4 count as something lying under the box.
                underneathInk +=
                    std::abs(b.r - plain.r) + std::abs(b.g - plain.g) + std::abs(b.b - plain.b) >
                    12;
            }
        }
    }
    EXPECT_EQ(outsideChanged, 0) << "the box draws outside its area";
    EXPECT_EQ(underneathInk, 0) << "the box covers something of the scene";

    // Each label's text is drawn inside it: the titles in their colour, the figures in red.
    const auto redIn = [&](const engine::Ref<engine::GameObject>& label) {
        // Looks at the frame drawn earlier with the box, so the label has to stand where it stood
        // then.
        const engine::Rect r = inFrame(*label.get());
        int red = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y) {
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x) {
                const render::Color c = with.at(x, y);
                // Strong red with little green and blue, which leaves out the pale pixels at the
                // edges of glyphs.
                red += c.r > 180 && c.g < 90 && c.b < 90;
            }
        }
        return red;
    };
    // The rhythm box has only placeholders and no red figures to look for.
    if (GetParam().mySelf) {
        EXPECT_EQ(values()[1], "排名<color=red>1000</color>位");
        EXPECT_EQ(values()[2], "上升<color=red>1000</color>位");
        for (const auto* label : {&box()->rankingValue, &box()->rankingValue2,
                                  &box()->hardWorkingValue, &box()->hardWorkingValue2}) {
            // More than 20 red pixels inside the label's own rectangle show that its figure is
            // really drawn there, which the text value alone does not prove.
            EXPECT_GT(redIn(*label), 20) << label->lock()->name();
        }
    }
    shoot(std::string("ranking-box-widest-") + GetParam().scene);
}

TEST_P(ModeRankingBoxTest, LoggedOutTheBoxAsksForNothing) {
    // Nobody is logged in here, so the box has to show its login hint in place of the values.
    bootScene();
    ASSERT_NE(box(), nullptr);
    EXPECT_TRUE(box()->noLoginText->activeSelf());
    EXPECT_FALSE(box()->rankingValue->activeSelf());
    // Checks all three paths in each scene, so a box that asks for another mode's ranking is
    // caught too.
    for (const char* path :
         {"/mvapi/ranking/singleRankingMySelf", "/mvapi/ranking/songRankingMySelf",
          "/mvapi/ranking/rhythmRankingMySelf"}) {
        EXPECT_TRUE(backend.received(path).empty()) << path;
    }
}

// The scene's name becomes the end of the test's name, as in
// "Scenes/ModeRankingBoxTest.LoggedOutTheBoxAsksForNothing/Single". GoogleTest requires these
// names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Scenes, ModeRankingBoxTest, ::testing::Values(kSingle, kRhythm, kSong),
                         [](const auto& info) { return std::string(info.param.scene); });

// The boxes that ask the server.
using ModeRankingBoxReplyTest = ModeRankingBoxTest;

// A failed reply, or one whose numbers are not numbers, changes neither the box nor the cache.
TEST_P(ModeRankingBoxReplyTest, AFailedOrMalformedReplyChangesNothing) {
    logIn();
    using Fault = backend::TestBackend::Fault;
    struct Case {
        const char* name;
        // Empty when the request succeeds and the fault lies in the result itself.
        std::optional<Fault> fault;
        json result;
    };
    const Case cases[] = {
        {"refused", Fault::Refuse, nullptr},
        {"http error", Fault::HttpError, nullptr},
        {"no json", Fault::BadJson, nullptr},
        {"place not a number", std::nullopt, Places("twelve", 12)},
        {"place a fraction", std::nullopt, Places(12, 12.5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cache is filled again for each case, so a place changed by one case can't hide or
        // cause a failure in the next.
        CachePlaces(40);
        backend.clearFaults();
        backend.setResult(GetParam().mySelf, c.result);
        if (c.fault) {
            backend.inject(*c.fault, GetParam().mySelf);
        }
        // The scene is booted once per case and the backend's record grows, so the one request is
        // counted from here.
        const std::size_t before = backend.received(GetParam().mySelf).size();
        bootScene();
        EXPECT_EQ(backend.received(GetParam().mySelf).size(), before + 1);
        EXPECT_EQ(values(), (std::vector<std::string>(4, app::kRankingBoxUnknown)));
        EXPECT_EQ(cached(rankingKey()), 40);
        // The reply is taken whole or not at all. In the last case the first ranking's 12 is valid
        // and only the second's 12.5 is not, yet both places stay at 40.
        EXPECT_EQ(cached(hardWorkingKey()), 40);
    }
}

// A reply that comes after the member has left the scene touches nothing.
TEST_P(ModeRankingBoxReplyTest, AReplyAfterTheSceneIsGoneChangesNothing) {
    logIn();
    CachePlaces(40);
    // A valid reply with places other than 40, so it would show in the cache if it were applied.
    backend.setResult(GetParam().mySelf, Places(12, 12));
    backend.inject(backend::TestBackend::Fault::Stall, GetParam().mySelf);
    // Booted directly and not through `bootScene()`, because the scene has to be left while its
    // request is still held back.
    ASSERT_TRUE(driver.boot(GetParam().scene));
    // Makes sure the request has reached the backend. Leaving earlier might mean that there is no
    // late reply to test.
    ASSERT_TRUE(waitFor([this] { return backend.stalledCount() == 1; }));
    // Replaces the practice scene, so the box that asked is gone when the reply comes.
    ASSERT_TRUE(driver.boot(kEmptyScene));
    backend.clearFaults();
    backend.releaseStalled();
    // Gives the released reply time to arrive; without this the cache would be read too early and
    // the checks would prove nothing.
    settle();
    EXPECT_EQ(cached(rankingKey()), 40);
    EXPECT_EQ(cached(hardWorkingKey()), 40);
}

// `ModeRankingBoxReplyTest` is another name for the same fixture, which gives these tests a suite
// with its own parameters. The rhythm case has to stay out: the reply tests use `mySelf` without a
// null check.
INSTANTIATE_TEST_SUITE_P(Scenes, ModeRankingBoxReplyTest, ::testing::Values(kSingle, kSong),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
