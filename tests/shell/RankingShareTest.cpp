/*
 * Opens the share card from the home scene and checks the texts it shows, the log entries and
 * share requests its buttons send, and the picture saved on disk. Replies are scripted on the test
 * backend before openCard runs, because the totals are fetched during it. The tests then press a
 * share button and compare what the backend, the share service and the fake opener recorded. The
 * picture test decodes the saved image and measures contrast with SpreadOf, so missing text is
 * noticed without comparing exact pixels.
 */
#include <algorithm>
#include <fstream>
#include <iterator>
#include <span>
#include <string>

#include "foundation/Manager/Popup.h"
#include "platform/device/UrlOpener.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "shell/RankingShareController.h"
#include "shell/ShareUtil.h"
#include "tests/shell/HomeSceneFixture.h"
#include "tests/support/FakeOpener.h"

namespace {

using nlohmann::json;

constexpr const char* kTotals = "/mvapi/ranking/rankingShardContent";
constexpr const char* kShareLog = "/mvapi/shareLog/add";

// The share card, opened from the master ranking popup on the home scene, with the desktop's
// opener replaced by a script that writes down the arguments it was given.
class RankingShareTest : public HomeSceneFixture {
  protected:
    RankingShareTest() {
        notFirstRun();
        // The table gets the address of a fixture member, so the opener has to live as long as the
        // services do. Members are built before this body runs, so the address is already valid.
        addServices([this](platform::Services& table) { table.urlOpener = &opener; });
    }

    // The order is fixed: each click names an object that exists only once the step before it has
    // settled. A failed ASSERT ends this helper but not the test that called it.
    void openCard() {
        ASSERT_TRUE(bootHome());
        settle();
        ASSERT_TRUE(driver.click("Canvas/RankingButton"));
        driver.seconds(0.5f);
        settle();
        ASSERT_TRUE(driver.click("Canvas/RankingPopup(Clone)/Window/Panel/ShareButton"));
        driver.seconds(0.5f);
        settle();
        ASSERT_TRUE(card());
    }

    engine::GameObject* card() { return popup("RankingSharePopup"); }
    std::string cardText(const std::string& path) {
        return driver.text("Canvas/RankingSharePopup(Clone)/Window/Panel/ShareRect/" + path);
    }

    // Presses a share button and lets the stand-in answer.
    void press(const char* button) {
        ASSERT_TRUE(
            driver.click("Canvas/RankingSharePopup(Clone)/Window/Panel/" + std::string(button)));
        driver.frames(3);
        settle();
        driver.seconds(0.5f);
    }

    std::filesystem::path image() const { return folder / ShareUtil::kImageName; }

    // Must stay declared before opener, whose initializer calls fake.program(); members are built
    // in declaration order.
    FakeOpener fake{folder};
    device::UrlOpener opener{fake.program().string()};
};

TEST_F(RankingShareTest, TheCardShowsTheTotalsAndTheShareLogGetsThemAsPlainText) {
    storeLogin("wx-me", true);
    // Two totals come as text and two as numbers, and the card must accept both. 60000 seconds are
    // 1000 minutes, or 16.67 hours, shown as 16.7.
    backend.setResult(
        kTotals,
        {{"maxNumber", "12"}, {"outnumber", 87.5}, {"sumUseTime", 60000}, {"studyNumber", "321"}});
    openCard();
    EXPECT_EQ(cardText("ContentBox/RankingOfChinaText"),
              "全国第<size=86><color='#FD4087'>12</color></size>位  超过 "
              "<size=86><color='#FD4087'>87.5%</color></size>的人");
    EXPECT_EQ(cardText("ContentBox/UseTimeText"),
              "练习<size=86><color='#61C6e1'>16.7</color></size>小时  学习"
              "<size=86><color='#fbb884'>321</color></size>个音符");
    EXPECT_EQ(cardText("ContentBox/NickNameText"), "小明");

    press("ShareMomentsButton");
    auto logs = backend.received(kShareLog);
    ASSERT_EQ(logs.size(), 1u);
    // The log gets the rank line and the practice line, each led by " | " and stripped of its size
    // and colour tags. The nickname is not part of it.
    EXPECT_EQ(logs[0].field("content"),
              " | 全国第12位  超过 87.5%的人 | 练习16.7小时  学习321个音符");
    // shareType is 1 for the moments button and 2 for the friend button below; openContentBool is
    // 1 while the content is shown and 2 once it is hidden.
    EXPECT_EQ(logs[0].field("shareType"), "1");
    EXPECT_EQ(logs[0].field("openContentBool"), "1");

    // The offer of the share is open; answer it no.
    ASSERT_TRUE(driver.click("Canvas/MessagePopup(Clone)/Window/Panel/NoButton"));
    driver.seconds(0.6f);
    // Hiding the content shows the QR box and is logged with the next share.
    ASSERT_TRUE(driver.click("Canvas/RankingSharePopup(Clone)/Window/Panel/ShowQRContentButton"));
    EXPECT_EQ(driver.text("Canvas/RankingSharePopup(Clone)/Window/Panel/ShowQRContentButton/Text"),
              "显示内容");
    EXPECT_TRUE(
        driver.active("Canvas/RankingSharePopup(Clone)/Window/Panel/ShareRect/QRContentBox"));
    shoot("share-card-qr");
    press("ShareFriendButton");
    // Entries add up over the test, so the second press is entry 1 and the list has to be fetched
    // again.
    logs = backend.received(kShareLog);
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_EQ(logs[1].field("shareType"), "2");
    EXPECT_EQ(logs[1].field("openContentBool"), "2");
    ASSERT_EQ(share.shareRequests().size(), 2u);
    EXPECT_EQ(share.shareRequests()[0].platform, device::ShareSdk::kWeChatMoments);
    EXPECT_EQ(share.shareRequests()[1].platform, device::ShareSdk::kWeChat);
}

// The lightest and darkest grey of a picture's area: ink shows as a wide spread.
struct Spread {
    // Starts inverted so that the first pixel sets both ends. An area without pixels leaves high -
    // low at -255.
    int low = 255, high = 0;
};

// The edges are cut to whole pixels, with the right and bottom ones excluded. Nothing is clipped
// here, so the caller has to pass an area that lies inside the picture.
Spread SpreadOf(const render::Texture& picture, const engine::Rect& area) {
    Spread s;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.yMax()); ++y) {
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.xMax()); ++x) {
            const render::Pixel p = picture.at(x, y);
            // The mean of the three low bytes; the top byte is left out. Bytes of 200, 30 and 30
            // give 260 / 3 = 86.
            const int grey =
                static_cast<int>(((p & 0xFF) + ((p >> 8) & 0xFF) + ((p >> 16) & 0xFF)) / 3);
            s.low = std::min(s.low, grey);
            s.high = std::max(s.high, grey);
        }
    }
    return s;
}

TEST_F(RankingShareTest, TheSharedPictureHoldsTheCardAndIsOfferedToTheDesktopsViewer) {
    storeLogin("wx-me", true);
    backend.setResult(
        kTotals, {{"maxNumber", 3}, {"outnumber", 50}, {"sumUseTime", 600}, {"studyNumber", 42}});
    openCard();
    shoot("share-card");
    press("ShareMomentsButton");
    // Runs only when the variable is set. Without overwrite_existing, copy_file would fail on a
    // picture left by an earlier run.
    if (const char* dir = std::getenv("SR_SCREENSHOT_DIR")) {
        std::filesystem::copy_file(image(), std::filesystem::path(dir) / "share-image.png",
                                   std::filesystem::copy_options::overwrite_existing);
    }

    // Written whole: the picture is there and no temporary file is left beside it.
    ASSERT_TRUE(std::filesystem::exists(image()));
    // The dot at the end of the pattern makes it match names with something appended, not the
    // finished picture itself.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        EXPECT_EQ(entry.path().filename().string().find("melvoraShare.png."), std::string::npos)
            << entry.path();
    }
    std::ifstream in(image(), std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    const render::DecodedImage decoded = render::decodeImage(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    ASSERT_TRUE(decoded.ok()) << decoded.error;
    const render::Texture& picture = decoded.texture;

    // The picture is the card's area; the areas of the rank, the name and an empty stretch
    // are found from the objects' places on the screen, relative to the card's corner.
    engine::GameObject& area = *card()->find("Window/Panel/ShareRect");
    const engine::Rect shot = ui::Canvas::screenRect(area);
    EXPECT_NEAR(picture.width(), shot.w, 1.5);
    EXPECT_NEAR(picture.height(), shot.h, 1.5);
    // Screen y grows upwards while picture rows count down from the top, so y becomes the distance
    // between the two top edges. With the card's top at 700 and a label's top at 650, the label
    // starts at row 50.
    const auto inPicture = [&](const char* path) {
        const engine::Rect r = ui::Canvas::screenRect(*area.find(path));
        return engine::Rect{r.x - shot.x, shot.yMax() - r.yMax(), r.w, r.h};
    };
    // A strip 20 rows high that starts 30 rows above the bottom and keeps 30 pixels from either
    // side. Its grey is the reference for the ink checks below.
    const Spread background =
        SpreadOf(picture, {30, picture.height() - 30.f, picture.width() - 60.f, 20});
    EXPECT_LE(background.high - background.low, 2) << "the card's edge is plain";
    for (const char* drawn : {"ContentBox/RankingOfChinaText", "ContentBox/NickNameText",
                              "ContentBox/UseTimeText", "AppName"}) {
        // A spread above 100 shows that something was drawn; the second check also wants its
        // darkest pixel more than 100 levels below the background.
        const Spread ink = SpreadOf(picture, inPicture(drawn));
        EXPECT_GT(ink.high - ink.low, 100) << drawn << " is not drawn";
        EXPECT_LT(ink.low, background.low - 100) << drawn;
    }

    // The stand-in answers as a failed share, and the saved picture is offered.
    ASSERT_EQ(share.shareRequests().size(), 1u);
    EXPECT_EQ(share.shareRequests()[0].content.imagePath, image().string());
    EXPECT_EQ(share.shareRequests()[0].content.contentType, 2);
    EXPECT_TRUE(
        logged("fail! throwable stack = ; error msg = sharing to WeChat is not available "
               "on this platform"));
    EXPECT_FALSE(logged("share result :"));
    ASSERT_TRUE(popup("MessagePopup"));
    EXPECT_EQ(driver.text("Canvas/MessagePopup(Clone)/Window/Panel/Content"),
              ShareUtil::kOfferText);
    ASSERT_TRUE(driver.click("Canvas/MessagePopup(Clone)/Window/Panel/YesButton"));
    EXPECT_EQ(fake.arguments(), "1\n" + image().string() + "\n");
}

TEST_F(RankingShareTest, WithoutLoginOrWithMalformedTotalsTheCardKeepsItsTemplateTexts) {
    backend.setResult(
        kTotals,
        {{"maxNumber", "3"}, {"outnumber", 50}, {"sumUseTime", "10.5"}, {"studyNumber", 4}});
    openCard();
    EXPECT_TRUE(driver.active("Canvas/RankingSharePopup(Clone)/Window/Panel/ShareRect/NoLoginBox"));
    EXPECT_FALSE(
        driver.active("Canvas/RankingSharePopup(Clone)/Window/Panel/ShareRect/ContentBox"));
    EXPECT_EQ(received(kTotals), 0u);
    shoot("share-card-logged-out");

    storeLogin("wx-me", true);
    openCard();
    EXPECT_EQ(received(kTotals), 1u);
    // Only sumUseTime is malformed ("10.5" is not a whole number), yet the rank line keeps its
    // template too: one bad total discards the whole reply.
    EXPECT_EQ(cardText("ContentBox/RankingOfChinaText"), "全国排名");
    EXPECT_EQ(cardText("ContentBox/UseTimeText"), "练习时长");
}

}  // namespace
