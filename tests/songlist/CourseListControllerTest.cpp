/*
 * Drives the course list popup in a booted test scene and compares what it lists with what the
 * course cache keeps. Courses reach the popup from the cache at opening or through initSongItem,
 * and their scores are downloaded from the test backend. Replies come in only while frames run, so
 * the tests wait or run frames before they look at items, the cache or the collected answers. The
 * last test calls the row parser directly and opens no popup.
 */
#include "Course/CourseListController.h"

#include "tests/songlist/ListPopupFixture.h"

namespace {

constexpr const char* kCard = "Canvas/ItemsCoursePopup(Clone)/Window/Panel";
constexpr const char* kContent = "Canvas/ItemsCoursePopup(Clone)/Window/Panel/Scroll View/Content";

// Items are named by their course id, so id "-1" is found at ".../Content/SongNameItem-1".
std::string item(const std::string& id) {
    return std::string(kContent) + "/SongNameItem" + id;
}

// Content stays unset, so a course made here counts as not yet downloaded until a test gives it a
// score. The mode "01|F|3|-1" is listed as "F调", and difficulty 2 lights two stars.
CourseDataBean course(const std::string& id, int version, const std::string& url) {
    CourseDataBean bean;
    bean.Id(id);
    bean.Name("课程" + id);
    bean.Mode(std::string("01|F|3|-1"));
    bean.Version(version);
    bean.Difficulty(2);
    bean.SongUrl(url);
    return bean;
}

}  // namespace

class CourseListTest : public ListPopupFixture {
  protected:
    void openCourses() { open("ItemsCoursePopup"); }
    // Needs an open course popup, because the looked-up object is dereferenced at once. The
    // reference belongs to that popup, so it must be taken again after the next opening.
    CourseListController& list() {
        return *driver.object(kCard)->getComponent<CourseListController>();
    }
    static CacheDataCourse& cache() { return CacheDataCourse::Instance(); }
    // Keeps the order of the cache's list. A course without an id would show up as an empty string
    // instead of dropping out of the comparison.
    static std::vector<std::string> cachedIds() {
        std::vector<std::string> ids;
        for (const CourseDataBean& c : cache().getCourseDataBeanList()) {
            ids.push_back(c.Id().value_or(""));
        }
        return ids;
    }
    // False in three cases: the course is not kept, it has no score, or its score is empty text.
    static bool hasContent(const std::string& id) {
        const auto kept = cache().getCourseDataBean(id);
        return kept && kept->Content() && !kept->Content()->empty();
    }
};

TEST_F(CourseListTest, AFreshDeviceListsTheShippedCoursesOnceAndKeepsThemWithTheirScores) {
    openCourses();
    shoot("course-list");
    const std::vector<std::string> shippedItems = {"SongNameItem-1", "SongNameItem-2",
                                                   "SongNameItem-3"};
    EXPECT_EQ(itemNames(kContent), shippedItems);
    for (const char* id : {"-1", "-2", "-3"}) {
        EXPECT_EQ(driver.text(item(id) + "/Song Mode"), "C调");
        EXPECT_EQ(litStars(item(id) + "/Star Box", 5), 1);
        EXPECT_TRUE(hasContent(id)) << id;
    }
    EXPECT_EQ(driver.text(item("-1") + "/Song Name"), "小星星");
    EXPECT_EQ(cachedIds(), (std::vector<std::string>{"-1", "-2", "-3"}));

    // The second opening finds the three courses already kept. Adding them again would lengthen
    // the item list or the cached ids, and both are compared.
    closeWith(kCoursePopup);
    openCourses();
    EXPECT_EQ(itemNames(kContent), shippedItems);
    EXPECT_EQ(cachedIds(), (std::vector<std::string>{"-1", "-2", "-3"}));
}

TEST_F(CourseListTest, KeptCoursesAreListedInTheOrderTheyWereKept) {
    // The order z, b, m is not alphabetical in either direction, so a list sorted by id would fail
    // the comparison below.
    for (const char* id : {"z", "b", "m"}) {
        CourseDataBean kept = course(id, 1, "https://courses.example/" + std::string(id));
        kept.Content(std::string("<score-partwise/>"));
        cache().addCourseDataList(kept);
    }
    // Replacing one keeps its place.
    CourseDataBean again = course("b", 1, "https://courses.example/b");
    again.Name("课程b（改）");
    again.Content(std::string("<score-partwise/>"));
    cache().addCourseDataList(again);
    openCourses();
    // The shipped courses join at opening, behind the ones already kept, and the cache ends up in
    // the same order as the items.
    EXPECT_EQ(itemNames(kContent),
              (std::vector<std::string>{"SongNameItemz", "SongNameItemb", "SongNameItemm",
                                        "SongNameItem-1", "SongNameItem-2", "SongNameItem-3"}));
    EXPECT_EQ(driver.text(item("b") + "/Song Name"), "课程b（改）");
    EXPECT_EQ(driver.text(item("z") + "/Song Mode"), "F调");
    EXPECT_EQ(litStars(item("z") + "/Star Box", 5), 2);
    EXPECT_EQ(cachedIds(), (std::vector<std::string>{"z", "b", "m", "-1", "-2", "-3"}));
}

TEST_F(CourseListTest, ACourseWhoseDownloadFailedOrNeverEndedIsFetchedAgainAtTheNextOpening) {
    openCourses();
    const std::string path = "/files/course7.xml";
    // The served file is the score of shipped course -1. It can be read here only because the
    // opening above has put that course into the cache.
    backend.serveFile("course7.xml",
                      *CacheDataCourse::Instance().getCourseDataBean("-1")->Content());
    // The count of 1 limits the fault to one request, so a later fetch of the same file can
    // succeed.
    backend.inject(backend::TestBackend::Fault::Refuse, path, 1);
    list().initSongItem({course("c7", 1, backend.fileUrl("course7.xml"))});
    // A refused download leaves nothing to wait for, so a fixed run of frames gives it time to end
    // before the missing score is checked.
    runFrames();
    EXPECT_TRUE(driver.object(item("c7")));
    EXPECT_FALSE(hasContent("c7"));

    // Chosen now, it is handed over without a score.
    driver.frames(1);
    // c7 stands behind the three shipped courses, so the list is scrolled to its end before the
    // button is clicked.
    scrollToEnd(std::string(kCard) + "/Scroll View");
    ASSERT_TRUE(driver.click(item("c7") + "/Select Button"));
    ASSERT_TRUE(waitFor([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector<bool>{true});
    ASSERT_TRUE(cache().GetCurrentCourseDataBean());
    EXPECT_EQ(cache().GetCurrentCourseDataBean()->Id(), "c7");
    EXPECT_FALSE(cache().GetCurrentCourseDataBean()->Content());
    ASSERT_TRUE(waitFor([&] { return driver.object(kCoursePopup) == nullptr; }));

    // The next opening stalls on it and is closed before the file comes.
    backend.inject(backend::TestBackend::Fault::Stall, path, 1);
    // No initSongItem is needed this time: c7 is still kept with its address but without a score,
    // and opening the popup alone starts the fetch.
    openCourses();
    ASSERT_TRUE(waitFor([&] { return backend.stalledCount() == 1; }));
    // Closing has to come before the release. Only then does the reply arrive after its popup is
    // gone, and the score must not be kept.
    closeWith(kCoursePopup);
    backend.releaseStalled();
    runFrames();
    EXPECT_FALSE(hasContent("c7"));

    openCourses();
    ASSERT_TRUE(waitFor([&] { return hasContent("c7"); }));
    EXPECT_EQ(cachedIds(), (std::vector<std::string>{"-1", "-2", "-3", "c7"}));
    scrollToEnd(std::string(kCard) + "/Scroll View");
    ASSERT_TRUE(driver.click(item("c7") + "/Select Button"));
    ASSERT_TRUE(waitFor([&] { return answers.size() == 3; }));
    // One answer per opening: true from choosing c7 without a score, false from the close button
    // during the stall, true from choosing it with its score.
    EXPECT_EQ(answers, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(cache().GetCurrentCourseDataBean()->Content());
}

TEST_F(CourseListTest, ANewerVersionReplacesTheKeptCourseAndItsItemAndIsDownloadedAgain) {
    openCourses();
    const std::string score = *cache().getCourseDataBean("-2")->Content();
    backend.serveFile("course-2.xml", score);
    CourseDataBean newer = course("-2", 2, backend.fileUrl("course-2.xml"));
    newer.Name("新年好（新版）");
    // Course -2 comes as version 2 against the kept 1 and is replaced. Course -3 comes with the
    // version already kept, so it stays as it is and its address, for which no file is served,
    // does not matter.
    list().initSongItem({newer, course("-3", 1, backend.fileUrl("never.xml"))});
    // Version and score are awaited together, since the new version may be kept before its
    // download has ended. A score still missing compares unequal to the expected text.
    ASSERT_TRUE(waitFor([&] {
        const auto kept = cache().getCourseDataBean("-2");
        return kept && kept->Version() == 2 && kept->Content() == score;
    }));
    runFrames(2);
    const auto names = itemNames(kContent);
    // itemNames passes over objects waiting to be destroyed, so a count of 1 means that the old
    // item has gone and the new one is not a duplicate.
    EXPECT_EQ(std::count(names.begin(), names.end(), "SongNameItem-2"), 1);
    EXPECT_EQ(driver.text(item("-2") + "/Song Name"), "新年好（新版）");
    EXPECT_EQ(backend.received().size(), 0u);  // only files were asked for, no endpoint
    EXPECT_EQ(cache().getCourseDataBean("-3")->Version(), 1);
    EXPECT_EQ(cachedIds(), (std::vector<std::string>{"-1", "-2", "-3"}));
}

TEST_F(CourseListTest, ServerRowsThatCannotBeReadAreLeftOut) {
    nlohmann::json rows = nlohmann::json::array();
    rows.push_back({{"id", "7"},
                    {"name", "第七课"},
                    {"mode", "01|C|0|0"},
                    {"songUrl", "https://courses.example/7.xml"},
                    {"duration", "60"},
                    {"difficulty", "2"},
                    {"status", "1"},
                    {"version", "3"}});
    // The copy differs from the good row only in its id and its version, so "three" is what gets
    // it left out. The good row's "3" is text as well, but reads as the number 3.
    nlohmann::json bad = rows[0];
    bad["id"] = "8";
    bad["version"] = "three";
    rows.push_back(bad);
    const auto courses = CourseListController::ParseCourseList(
        nlohmann::json{{"success", true}, {"result", rows}}.dump());
    ASSERT_EQ(courses.size(), 1u);
    EXPECT_EQ(courses[0].Name(), "第七课");
    EXPECT_EQ(courses[0].Version(), 3);
    // The row has no remarks field, which reads as empty text.
    EXPECT_EQ(courses[0].Remarks(), "");
}
