/*
 * Checks the history tab of the song popup, which turns a learner's study records into one item
 * per song with a row of stars for each key. Login and backend replies must be set before the tab
 * is opened. The tests then wait for the last item or for the message box and read the stars by
 * path. Logged-out learners, empty results and failed replies all end in the same box, with the
 * list hidden.
 */
#include "Song/SongStudyHistoryListController.h"

#include "tests/songlist/ListPopupFixture.h"

namespace {

constexpr const char* kHistory = "Canvas/ItemsSongPopup(Clone)/Window/Panel/HistoryPane";
constexpr const char* kContent =
    "Canvas/ItemsSongPopup(Clone)/Window/Panel/HistoryPane/Scroll View/Content";

// The group is the item's position in the list, counted from 0, and not a song id. Group 0 with
// key "C" leads to ".../SongNameItem0/KeyAndStarBox/C".
std::string keyStars(int group, const std::string& key) {
    return std::string(kContent) + "/SongNameItem" + std::to_string(group) + "/KeyAndStarBox/" +
           key;
}

// Accuracy is passed as JSON, so a test can send text such as "75.5" or a real number such as
// 59.9. The id is made from the name, so records with the same name belong to the same song.
nlohmann::json record(const std::string& name, const std::string& modeKey,
                      const nlohmann::json& accuracy) {
    return {{"modeKey", modeKey},
            {"testRealAccuracy", accuracy},
            {"songDataName", name},
            {"songDataId", "id-" + name}};
}

}  // namespace

class SongStudyHistoryTest : public ListPopupFixture {
  protected:
    void openHistory() {
        open("ItemsSongPopup");
        ASSERT_TRUE(driver.click(std::string(kSongPopup) + "/Window/Panel/HistoryTab"));
        driver.frames(2);
    }
};

TEST_F(SongStudyHistoryTest, ALoggedOutLearnerSeesTheBoxAndNothingIsAskedFor) {
    openHistory();
    // Frames are run first so that a request would have had time to reach the backend before its
    // absence is checked.
    runFrames(10);
    EXPECT_TRUE(driver.active(std::string(kHistory) + "/NoLoginBox"));
    EXPECT_FALSE(driver.active(std::string(kHistory) + "/Scroll View"));
    EXPECT_TRUE(backend.received(kStudyPath).empty());
}

TEST_F(SongStudyHistoryTest, EachSongShowsTheStarsOfItsBestRunInEveryKey) {
    logIn();
    // Songs are listed in the order of their first record, although the records alternate. The
    // second field of the mode key selects the star row, so "01|D$|1|-5" counts for "D$". An
    // accuracy of 60 is needed for one star and 75 for two, and 90.0 already lights all three.
    backend.setResult(kStudyPath, nlohmann::json::array({
                                      record("小星星", "01|C|0|0", "65"),
                                      record("新年好", "01|G|4|1", "74.99"),
                                      record("小星星", "01|C|0|0", "92"),
                                      record("小星星", "01|D$|1|-5", "75.5"),
                                      record("小星星", "01|F|3|-1", 59.9),
                                      record("新年好", "01|A|5|3", "90.0"),
                                      record("新年好", "01|E|2|4", "abc"),
                                      record("新年好", "01|B|6|5", "NaN"),
                                      record("新年好", "nonsense", "95"),
                                      record("新年好", "01|C#|0|0", "95"),
                                  }));
    openHistory();
    // The second song's item is awaited, so both items can be read afterwards.
    ASSERT_TRUE(waitFor([&] { return driver.object(std::string(kContent) + "/SongNameItem1"); }));
    shoot("song-study-history");
    EXPECT_EQ(itemNames(kContent), (std::vector<std::string>{"SongNameItem0", "SongNameItem1"}));
    EXPECT_EQ(driver.text(std::string(kContent) + "/SongNameItem0/Song Name"), "小星星");
    EXPECT_EQ(driver.text(std::string(kContent) + "/SongNameItem1/Song Name"), "新年好");
    EXPECT_EQ(litStars(keyStars(0, "C"), 3), 3);   // 65 and 92: the best decides
    EXPECT_EQ(litStars(keyStars(0, "D$"), 3), 2);  // 75.5, read with its fraction
    EXPECT_EQ(litStars(keyStars(0, "F"), 3), 0);   // 59.9 is short of 60
    EXPECT_EQ(litStars(keyStars(1, "G"), 3), 1);   // 74.99 is short of 75
    EXPECT_EQ(litStars(keyStars(1, "A"), 3), 3);
    EXPECT_EQ(litStars(keyStars(1, "E"), 3), 0);  // no number
    EXPECT_EQ(litStars(keyStars(1, "B"), 3), 0);  // not finite
    EXPECT_EQ(litStars(keyStars(1, "C"), 3), 0);  // nonsense and C# have no place
    EXPECT_FALSE(driver.active(std::string(kHistory) + "/NoLoginBox"));
    EXPECT_TRUE(driver.active(std::string(kHistory) + "/Scroll View"));
}

TEST_F(SongStudyHistoryTest, NoRecordsOrAFailedReplySayThereIsNothingYet) {
    logIn();
    // The first round gets a record whose key cannot be read, which leaves no song to list; the
    // second gets an error. Both must look alike to the learner. Closing the popup ends each
    // round, so the next one opens a fresh popup and sends its own request.
    for (const bool fail : {false, true}) {
        if (fail) {
            backend.inject(backend::TestBackend::Fault::HttpError, kStudyPath, 1);
        } else {
            backend.setResult(kStudyPath, nlohmann::json::array({record("小星星", "bad", "80")}));
        }
        openHistory();
        ASSERT_TRUE(waitFor([&] { return driver.active(std::string(kHistory) + "/NoLoginBox"); }));
        // The box also serves logged-out learners, so its text has to be checked to tell the two
        // apart.
        EXPECT_EQ(driver.text(std::string(kHistory) + "/NoLoginBox/HandleText"),
                  SongStudyHistoryListController::kNothingYet);
        EXPECT_FALSE(driver.active(std::string(kHistory) + "/Scroll View"));
        closeWith(kSongPopup);
    }
}
