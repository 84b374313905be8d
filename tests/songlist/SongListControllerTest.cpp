/*
 * Drives the song list popup against the test backend, from the list request through the drawn
 * items to the download of a chosen song. Opening waits for the loading sign to go, then the tests
 * read items by path, press select buttons and look at two results: the answers collected by the
 * fixture and the current song in the user parameters. Faults are injected before the request they
 * are meant for. The parser and the shortening of names are also called directly, without a popup.
 */
#include "Song/SongListController.h"

#include <fstream>
#include <iterator>

#include "tests/songlist/ListPopupFixture.h"

namespace {

constexpr const char* kPane = "Canvas/ItemsSongPopup(Clone)/Window/Panel/SongPane";
constexpr const char* kContent =
    "Canvas/ItemsSongPopup(Clone)/Window/Panel/SongPane/Scroll View/Content";

std::string item(const std::string& id) {
    return std::string(kContent) + "/SongNameItem" + id;
}

// A row that is accepted as it stands, with its numbers written as text. It has no apkVersion, so
// it asks for no particular app version; tests add that field or spoil others. It is listed as
// "G调" with three stars.
nlohmann::json row(const std::string& id, const std::string& name) {
    return {{"id", id},           {"songName", name},
            {"mode", "01|G|4|1"}, {"songUrl", "https://songs.example/" + id + ".xml"},
            {"author", "作者"},   {"duration", "60"},
            {"difficulty", "3"},  {"type", "1"},
            {"version", "1"},     {"status", "1"}};
}

// Binary mode keeps the bytes unchanged, so the text can be compared exactly with a song's
// content. A file that cannot be opened gives an empty string.
std::string shippedText(const std::string& file) {
    std::ifstream in(net::ShippedFiles::defaultFolder() / file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

class SongListTest : public ListPopupFixture {
  protected:
    // The loading sign goes off after a failed request too, so this also serves the offline test.
    // Best scores come by a request of their own and may still be missing when this returns.
    void openSongs() {
        open("ItemsSongPopup");
        ASSERT_TRUE(waitFor([&] { return !driver.active(std::string(kPane) + "/Loading"); }));
    }
    SongListController& list() { return *driver.object(kPane)->getComponent<SongListController>(); }
    // Empty until a song has been chosen, which is how the tests tell that a failed download or a
    // closed list chose nothing.
    static std::optional<SongDataBean> current() {
        return CacheUserParameter::Instance().GetCurrentSongDataBean();
    }
};

TEST_F(SongListTest, TheBackendsSongsAreListedWithKeyStarsAndMarksForALoggedOutLearner) {
    nlohmann::json rows = nlohmann::json::array();
    rows.push_back(row("1", "一闪一闪"));
    // Status "2" turns the NewTips mark on, while the second row keeps status "1" and shows none.
    // The version 2.0.9 counts as 209, which is not above the app's 210, so the row is listed.
    rows.back()["status"] = "2";
    rows.back()["apkVersion"] = "2.0.9";
    rows.push_back(row("2", "欢乐颂"));
    // Empty text counts as no version asked for, so the row is listed.
    rows.back()["apkVersion"] = "";
    rows.back()["difficulty"] = 5;  // a JSON number reads as well as its text
    backend.setResult(kSongListPath, rows);
    openSongs();
    shoot("song-list");

    EXPECT_EQ(itemNames(kContent), (std::vector<std::string>{"SongNameItem1", "SongNameItem2"}));
    EXPECT_EQ(driver.text(item("1") + "/Song Name"), "一闪一闪");
    EXPECT_EQ(driver.text(item("1") + "/Song Mode"), "G调");
    EXPECT_EQ(litStars(item("1") + "/Star Box", 5), 3);
    EXPECT_EQ(litStars(item("2") + "/Star Box", 5), 5);
    EXPECT_TRUE(driver.active(item("1") + "/NewTips"));
    EXPECT_FALSE(driver.active(item("2") + "/NewTips"));
    EXPECT_EQ(driver.text(item("1") + "/TitleNothing"), "未登陆");
    EXPECT_EQ(driver.text(item("2") + "/TitleNothing"), "未登陆");
    EXPECT_FALSE(driver.active(std::string(kPane) + "/Game404"));
    // Without a login no best scores are requested.
    EXPECT_TRUE(backend.received(kMaxListPath).empty());
}

TEST_F(SongListTest, RowsThatCannotBeReadOrNeedANewerAppAreLeftOut) {
    // Each case spoils one field of an otherwise good row. A null value stands for a missing
    // field: the loop below erases the field instead of writing null into it.
    struct Case {
        const char* why;
        const char* field;
        nlohmann::json value;
    };
    const std::vector<Case> cases = {
        {"needs 2.1.1 (211 > 210)", "apkVersion", "2.1.1"},
        {"version no number", "apkVersion", "2.x"},
        {"difficulty no number", "difficulty", "three"},
        {"difficulty beyond the stars", "difficulty", "9"},
        {"difficulty below none", "difficulty", "-1"},
        {"version with a fraction", "version", "1.5"},
        {"status missing", "status", nullptr},
        {"key no key", "mode", "01|H|0|0"},
        {"mode of three fields", "mode", "01|C|0"},
        {"a local file", "songUrl", "file:///etc/passwd"},
        {"a shipped path", "songUrl", "/xiaoxingxing_song.xml"},
        {"an ftp address", "songUrl", "ftp://songs.example/a.xml"},
        {"an address too long", "songUrl", "https://songs.example/" + std::string(3000, 'a')},
        {"id empty", "id", ""},
        {"id missing", "id", nullptr},
    };
    nlohmann::json rows = nlohmann::json::array();
    rows.push_back(row("ok", "能读的歌"));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Each row gets an id of its own, so it cannot be dropped merely as a duplicate, except
        // where the case changes the id itself. The reason serves as the song name and would
        // identify a row that slipped through.
        nlohmann::json bad = row("bad" + std::to_string(i), cases[i].why);
        if (cases[i].value.is_null()) {
            bad.erase(cases[i].field);
        } else {
            bad[cases[i].field] = cases[i].value;
        }
        rows.push_back(bad);
    }
    // Of two rows with the same id the first one stays, as the name checked below shows. The bare
    // string after it is skipped and does not spoil the rest of the reply.
    rows.push_back(row("ok", "同一个编号又来一次"));
    rows.push_back("no object");
    const std::string reply = nlohmann::json{{"success", true}, {"result", rows}}.dump();

    // This is also the version the fixture's application reports, so the popup opened below has to
    // come to the same result from the same rows.
    const auto songs = SongListController::ParseSongList(reply, "2.1.0");
    ASSERT_EQ(songs.size(), 1u);
    EXPECT_EQ(songs[0].SongName(), "能读的歌");
    // A parsed row carries only the address of its score; the text is there once the song has been
    // downloaded.
    EXPECT_FALSE(songs[0].Content().has_value());

    backend.setResult(kSongListPath, rows);
    openSongs();
    EXPECT_EQ(itemNames(kContent), std::vector<std::string>{"SongNameItemok"});
}

TEST_F(SongListTest, AnAppVersionThatCannotBeReadListsOnlyRowsWithoutOne) {
    nlohmann::json rows = nlohmann::json::array({row("a", "甲"), row("b", "乙")});
    // Even so low a version is refused, because "dev" gives no number to compare it with. Row b
    // names no version and needs no comparison.
    rows[0]["apkVersion"] = "0.0.1";
    const std::string reply = nlohmann::json{{"success", true}, {"result", rows}}.dump();
    const auto songs = SongListController::ParseSongList(reply, "dev");
    ASSERT_EQ(songs.size(), 1u);
    EXPECT_EQ(songs[0].Id(), "b");
}

TEST_F(SongListTest, LongNamesAreCutByTheirWidth) {
    EXPECT_EQ(SongListController::ShownName(std::string(30, 'a')), std::string(30, 'a'));
    // The dots count towards the limit: 27 letters and three dots make 30 again.
    EXPECT_EQ(SongListController::ShownName(std::string(31, 'a')), std::string(27, 'a') + "...");
    // Sixteen of these characters are already too wide although thirty letters fit, so neither the
    // limit nor the cut goes by the number of characters. The cut also has to fall between whole
    // characters, each of which takes several bytes in the string.
    std::string sixteen;
    for (int i = 0; i < 16; ++i) {
        sixteen += "歌";
    }
    std::string twelve;
    for (int i = 0; i < 12; ++i) {
        twelve += "歌";
    }
    EXPECT_EQ(SongListController::ShownName(sixteen), twelve + "...");
    EXPECT_EQ(SongListController::ShownName("小星星"), "小星星");
}

TEST_F(SongListTest, ALoggedInLearnerSeesTheirBestScoreAndRankWhereTheyHaveOne) {
    // The login has to come before the opening, since a logged-out learner's list asks for no
    // scores.
    logIn();
    // A score of 0 counts as none, even with a rank of 9, so song 102 keeps its TitleNothing text.
    // The last two rows have no rank and must not keep song 101 from getting its 880.
    backend.setResult(kMaxListPath,
                      nlohmann::json::array({{{"id", "101"}, {"score", "880"}, {"rankNumber", "2"}},
                                             {{"id", "102"}, {"score", "0"}, {"rankNumber", "9"}},
                                             {{"id", "../../etc"}, {"score", "5"}},
                                             {{"id", "999"}, {"score", "77"}}}));
    openSongs();
    ASSERT_TRUE(waitFor([&] { return driver.text(item("101") + "/ScoreBox/ScoreText") == "880"; }));
    EXPECT_EQ(driver.text(item("101") + "/ScoreBox/RankingText"), "2");
    EXPECT_TRUE(driver.active(item("101") + "/ScoreBox"));
    EXPECT_FALSE(driver.active(item("101") + "/TitleNothing"));
    EXPECT_FALSE(driver.active(item("102") + "/ScoreBox"));
    EXPECT_TRUE(driver.active(item("102") + "/TitleNothing"));
    // The text must differ from the one for a logged-out learner, since here only the score is
    // missing.
    EXPECT_NE(driver.text(item("102") + "/TitleNothing"), "未登陆");
    EXPECT_EQ(backend.received(kMaxListPath).size(), 1u);
}

TEST_F(SongListTest, ChoosingASongKeepsItWithItsScoreAndClosesTheListWithYes) {
    openSongs();
    ASSERT_TRUE(driver.click(item("102") + "/Select Button"));
    // The yes comes after the download, so the current song already holds its score when the
    // answer is seen.
    ASSERT_TRUE(waitFor([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector<bool>{true});
    const auto song = current();
    ASSERT_TRUE(song);
    EXPECT_EQ(song->Id(), "102");
    EXPECT_EQ(song->SongName(), "欢乐颂");
    EXPECT_EQ(song->Mode(), "01|C|0|0");
    ASSERT_TRUE(song->Content());
    EXPECT_NE(song->Content()->find("score-partwise"), std::string::npos);
    EXPECT_TRUE(waitFor([&] { return driver.object(kSongPopup) == nullptr; }));
}

TEST_F(SongListTest, ARefusedOrUnreadableDownloadKeepsTheListOpenAndChoosesNothing) {
    openSongs();
    // The three faults share one popup, and each is used up by the click that follows it. Had an
    // earlier round left the song waiting, the last click, made without a fault, could not choose
    // it.
    for (const auto fault :
         {backend::TestBackend::Fault::Refuse, backend::TestBackend::Fault::HttpError,
          backend::TestBackend::Fault::BadJson}) {
        backend.inject(fault, "/files/song101.xml", 1);
        ASSERT_TRUE(driver.click(item("101") + "/Select Button"));
        runFrames();
        EXPECT_TRUE(answers.empty());
        EXPECT_FALSE(current());
        EXPECT_TRUE(driver.active(kSongPopup));
    }
    ASSERT_TRUE(driver.click(item("101") + "/Select Button"));
    ASSERT_TRUE(waitFor([&] { return !answers.empty(); }));
    EXPECT_EQ(current()->Id(), "101");
}

TEST_F(SongListTest, AStalledDownloadLeavesTheListUsableAndItsLateEndChangesNothing) {
    openSongs();
    // Only one request stalls. If the second press started another download, that one would be
    // answered, and the check for empty answers would fail.
    backend.inject(backend::TestBackend::Fault::Stall, "/files/song101.xml", 1);
    ASSERT_TRUE(driver.click(item("101") + "/Select Button"));
    ASSERT_TRUE(waitFor([&] { return backend.stalledCount() == 1; }));
    // A second press of the waiting song starts no second download.
    ASSERT_TRUE(driver.click(item("101") + "/Select Button"));
    runFrames(10);
    EXPECT_TRUE(answers.empty());
    ASSERT_TRUE(driver.click(item("102") + "/Select Button"));
    ASSERT_TRUE(waitFor([&] { return !answers.empty(); }));
    // The release must follow the choice of 102. The reply for 101 then comes late, and it may
    // neither add a second answer nor replace the current song.
    backend.releaseStalled();
    runFrames();
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(current()->Id(), "102");
    EXPECT_EQ(backend.stalledCount(), 0u);
}

TEST_F(SongListTest, WhenTheListCannotBeHadTheShippedSongsAreOfferedAndReadFromTheDataFolder) {
    backend.inject(backend::TestBackend::Fault::HttpError, kSongListPath);
    openSongs();
    shoot("song-list-offline");
    // A failed request shows the Game404 sign and offers the shipped songs, which have negative
    // ids.
    EXPECT_TRUE(driver.active(std::string(kPane) + "/Game404"));
    EXPECT_EQ(itemNames(kContent),
              (std::vector<std::string>{"SongNameItem-1", "SongNameItem-2", "SongNameItem-3"}));
    EXPECT_EQ(driver.text(item("-2") + "/Song Name"), "新年好");
    EXPECT_EQ(driver.text(item("-2") + "/Song Mode"), "C调");
    EXPECT_EQ(litStars(item("-2") + "/Star Box", 5), 1);

    ASSERT_TRUE(driver.click(item("-3") + "/Select Button"));
    ASSERT_TRUE(waitFor([&] { return !answers.empty(); }));
    const auto song = current();
    ASSERT_TRUE(song);
    EXPECT_EQ(song->Id(), "-3");
    EXPECT_EQ(song->SongName(), "小兔子乖乖");
    EXPECT_EQ(song->Author(), "中国儿歌");
    EXPECT_EQ(song->Version(), 1);
    // The whole text is compared, so the content has to match the shipped file byte for byte.
    EXPECT_EQ(song->Content(), shippedText("xiaotuziguaiguai_song.xml"));
}

// An empty result is a successful reply: the sign stays off and the shipped songs are not offered
// in its place.
TEST_F(SongListTest, AnEmptyListShowsNoSongAndNoFailure) {
    backend.setResult(kSongListPath, nlohmann::json::array());
    openSongs();
    EXPECT_TRUE(itemNames(kContent).empty());
    EXPECT_FALSE(driver.active(std::string(kPane) + "/Game404"));
}

TEST_F(SongListTest, TheCloseButtonAnswersNo) {
    openSongs();
    closeWith(kSongPopup);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(current());
}
