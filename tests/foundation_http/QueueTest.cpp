/*
 * Drives the queues of play results that wait for upload, mostly the stave one, against a test
 * backend, reopenable local stores and a frame driver. The usual path is to log in, arm a fault,
 * queue or submit records, step frames until a condition holds, then compare the stored list with
 * what the backend received and kept. The rule under test is that a record is stored before it is
 * sent and leaves the list only after its success is written. Faults must be armed before the
 * submit, since replies arrive while frames run.
 */
#include "tests/foundation_http/AppFixture.h"

#include <gmock/gmock.h>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

using Fault = backend::TestBackend::Fault;
constexpr const char* kStavePath = "/mvapi/stave/add";

// The uuid is not set here, so two calls with equal arguments still give two different records.
// Tests that need the same record twice must copy the bean.
StaveBean staveResult(const std::string& memberId, int right) {
    StaveBean bean;
    bean.MemberId(memberId);
    bean.ModeKey("01|C|0|0");
    bean.Level("2");
    bean.StudyRightNote(right);
    bean.PlayDate(LocalDateTime(2026, 3, 5, 9, 7, 3));
    return bean;
}

// A set compares lists without regard to order, but it also hides a repeated uuid. Tests that care
// about duplicates check the list's size as well.
std::set<std::string> uuids(const std::vector<StaveBean>& beans) {
    std::set<std::string> out;
    for (const StaveBean& bean : beans) {
        out.insert(bean.Uuid());
    }
    return out;
}

class Queues : public AppFixture {
  protected:
    // The instance is looked up on each call, so no reference is kept across resetSingletons().
    CacheDataStave& staves() { return CacheDataStave::Instance(); }
};

TEST_F(Queues, ARecordIsQueuedBeforeItIsSentAndLeavesOnSuccess) {
    const std::string member = logIn();
    // Holding the one reply keeps the record in flight long enough to observe it. Without the
    // stall the success could empty the list before IsInFlight is checked.
    backend.inject(Fault::Stall, kStavePath, 1);
    const StaveBean bean = staveResult(member, 5);
    Heard heard;
    staves().SubmitRecord(bean, heard.callback());
    // No frame has run since SubmitRecord, so the call itself must have put the record in the
    // list.
    EXPECT_EQ(uuids(staves().GetNotSubmitBeanList()), std::set<std::string>{bean.Uuid()});
    ASSERT_TRUE(stalledAtLeast(1));
    EXPECT_TRUE(staves().IsInFlight(bean.Uuid()));

    backend.releaseStalled();
    ASSERT_TRUE(waitFor([&] { return heard.called; }));
    EXPECT_TRUE(heard.ok);
    EXPECT_TRUE(staves().GetNotSubmitBeanList().empty());
    EXPECT_FALSE(staves().IsInFlight(bean.Uuid()));
    EXPECT_EQ(backend.store().results("stave").size(), 1u);
}

// Each fault is armed for one request and used up by one record, so three records stay behind and
// the final submit meets a working backend. The total of 6 requests is 3 failed ones plus 3
// repeats, which also shows that SubmitRecord sends its own record and not the ones left earlier.
TEST_F(Queues, EveryKindOfFailureKeepsTheRecordForTheNextSubmit) {
    const std::string member = logIn();
    for (const Fault fault : {Fault::Refuse, Fault::HttpError, Fault::BadJson}) {
        backend.inject(fault, kStavePath, 1);
        Heard heard;
        staves().SubmitRecord(staveResult(member, 1), heard.callback());
        ASSERT_TRUE(waitFor([&] { return heard.called; }));
        EXPECT_FALSE(heard.ok);
    }
    const auto kept = staves().GetNotSubmitBeanList();
    ASSERT_EQ(kept.size(), 3u);
    // The in-flight mark has to go on failure too. A record still marked would be passed over by
    // the next submit, as the overlapping submits below show.
    for (const StaveBean& bean : kept) {
        EXPECT_FALSE(staves().IsInFlight(bean.Uuid()));
    }
    staves().CacheDataHttpSubmit();
    ASSERT_TRUE(waitFor([&] { return staves().GetNotSubmitBeanList().empty(); }));
    EXPECT_EQ(backend.received(kStavePath).size(), 6u);
}

TEST_F(Queues, PartialFailureRemovesOnlyTheAcceptedRecords) {
    const std::string member = logIn();
    for (int i = 0; i < 3; ++i) {
        staves().AddNotSubmitBeanList(staveResult(member, i));
    }
    // One of the three requests fails, whichever the backend takes first, so the checks below
    // compare counts and not uuids.
    backend.inject(Fault::HttpError, kStavePath, 1);
    staves().CacheDataHttpSubmit();
    // This wait must come before the one on pending(). Requests do not start inside the submit
    // call, so pending() could be 0 before anything was sent.
    ASSERT_TRUE(receivedAtLeast(3));
    ASSERT_TRUE(waitFor([&] { return web.pending() == 0; }));
    EXPECT_EQ(staves().GetNotSubmitBeanList().size(), 1u);
    EXPECT_EQ(backend.store().results("stave").size(), 2u);
}

TEST_F(Queues, OverlappingSubmitsSendEachRecordOnce) {
    const std::string member = logIn();
    staves().AddNotSubmitBeanList(staveResult(member, 1));
    staves().AddNotSubmitBeanList(staveResult(member, 2));
    // With no count given, the stall holds every request until clearFaults(), so both records are
    // still in flight when the second submit comes.
    backend.inject(Fault::Stall, kStavePath);
    staves().CacheDataHttpSubmit();  // at login
    ASSERT_TRUE(stalledAtLeast(2));
    staves().CacheDataHttpSubmit();  // at the mode's start, before the replies
    // Gives the second submit time to read the list and send duplicates if it were going to. The
    // count of 2 at the end would then be higher.
    driver.frames(10);
    // The fault is cleared before the held replies are released, so that a request sent from here
    // on is answered and not stalled again.
    backend.clearFaults();
    backend.releaseStalled();
    ASSERT_TRUE(waitFor([&] { return staves().GetNotSubmitBeanList().empty(); }));
    EXPECT_EQ(backend.received(kStavePath).size(), 2u);
    EXPECT_EQ(backend.store().results("stave").size(), 2u);
}

// Three owners are queued: the logged-in member, an empty member id and another member. The first
// two are sent, and the third stays in the list untouched for when its own member logs in.
TEST_F(Queues, ASubmitSendsOnlyTheCurrentMembersAndMemberlessRecords) {
    const std::string member = logIn();
    const StaveBean mine = staveResult(member, 1);
    const StaveBean nobodys = staveResult("", 2);
    const StaveBean others = staveResult("someone-else", 3);
    for (const StaveBean* bean : {&mine, &nobodys, &others}) {
        staves().AddNotSubmitBeanList(*bean);
    }
    staves().CacheDataHttpSubmit();
    ASSERT_TRUE(waitFor([&] { return staves().GetNotSubmitBeanList().size() == 1; }));
    // The list is already down to one entry. These extra frames would let a wrongly sent request
    // for the remaining record show up in the count.
    driver.frames(5);
    EXPECT_EQ(uuids(staves().GetNotSubmitBeanList()), std::set<std::string>{others.Uuid()});
    EXPECT_EQ(backend.received(kStavePath).size(), 2u);
}

// Loading a scene drops the caller's callback but not the upload's own bookkeeping: the success
// still removes the record and clears its in-flight mark. Plain requests behave differently and
// are dropped with their scene.
TEST_F(Queues, AnUploadOutlivesTheSceneThatStartedItButItsCallerHearsNothing) {
    const std::string member = logIn();
    backend.inject(Fault::Stall, kStavePath, 1);
    const StaveBean bean = staveResult(member, 1);
    Heard heard;
    staves().SubmitRecord(bean, heard.callback());
    ASSERT_TRUE(stalledAtLeast(1));
    engine().loadScene("Second");
    backend.releaseStalled();
    ASSERT_TRUE(waitFor([&] { return staves().GetNotSubmitBeanList().empty(); }));
    EXPECT_FALSE(heard.called);
    EXPECT_FALSE(staves().IsInFlight(bean.Uuid()));

    // A submit after the late success finds nothing to send. If the removal had been lost with the
    // scene, the backend would get the record a second time here.
    staves().CacheDataHttpSubmit();
    driver.frames(10);
    EXPECT_EQ(backend.received(kStavePath).size(), 1u);
    EXPECT_EQ(backend.store().results("stave").size(), 1u);
}

TEST_F(Queues, AQueuedRecordOutlivesTheRunThatWasSendingIt) {
    const std::string member = logIn();
    backend.inject(Fault::Stall, kStavePath, 1);
    const StaveBean bean = staveResult(member, 1);
    staves().SubmitRecord(bean, {});
    ASSERT_TRUE(stalledAtLeast(1));
    // The app ends before the reply: the engine and the queue go, the stores are reopened.
    engine().loadScene("Second");
    // The singletons go before the stores are reopened, so the list read below comes from a new
    // instance and the stored data, not from memory of the earlier run. The reply is released only
    // afterwards, when the queue that sent the request no longer exists.
    resetSingletons();
    stores.reopen();
    backend.releaseStalled();
    const auto kept = CacheDataStave::Instance().GetNotSubmitBeanList();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].Uuid(), bean.Uuid());
    EXPECT_EQ(kept[0].StudyRightNote(), 1);
    EXPECT_EQ(kept[0].PlayDate(), bean.PlayDate());
}

// Covers three kinds of damage: a value that is no list, valid JSON that is an object instead of
// an array, and an array with one bad entry. The first two read as empty.
TEST_F(Queues, AnUnreadableStoredListReadsEmptyAndUnreadableEntriesAreKept) {
    stores.saveData().setString("staveNotSubmitList", "not a list");
    EXPECT_TRUE(staves().GetNotSubmitBeanList().empty());
    stores.saveData().setJson("staveNotSubmitList", nlohmann::json::object({{"uuid", "x"}}));
    EXPECT_TRUE(staves().GetNotSubmitBeanList().empty());
    staves().CacheDataHttpSubmit();  // nothing to send, nothing breaks

    // One entry of a wrong shape among readable ones: the others read, the odd one stays.
    const nlohmann::json odd = {{"uuid", "odd"}, {"studyRightNote", "many"}};
    // The odd entry has text where a number belongs, so it cannot become a bean. Adding and
    // removing must edit the stored array itself: rebuilding it from the readable beans would
    // silently delete this entry.
    stores.saveData().setJson("staveNotSubmitList", nlohmann::json::array({odd}));
    const StaveBean bean = staveResult("", 4);
    staves().AddNotSubmitBeanList(bean);
    EXPECT_EQ(uuids(staves().GetNotSubmitBeanList()), std::set<std::string>{bean.Uuid()});
    staves().RemoveNotSubmitBeanList(bean);
    EXPECT_EQ(stores.saveData().getJson("staveNotSubmitList"), nlohmann::json::array({odd}));
}

TEST_F(Queues, RemovingAnUnknownRecordLeavesTheListAlone) {
    const StaveBean kept = staveResult("", 1);
    staves().AddNotSubmitBeanList(kept);
    // Removal matches by uuid, so equal content is not enough to take the stored record out.
    staves().RemoveNotSubmitBeanList(staveResult("", 1));  // same content, another uuid
    EXPECT_EQ(uuids(staves().GetNotSubmitBeanList()), std::set<std::string>{kept.Uuid()});
}

// The course queue stores its results but sends none, neither from SubmitRecord nor from a later
// submit. There is no login here, so the backend's whole request log can be expected to be empty.
TEST_F(Queues, CourseResultsStayOnTheDevice) {
    CourseBean course;
    course.SongDataId("-1");
    CacheDataCourse::Instance().SubmitRecord(course, {});
    CacheDataCourse::Instance().CacheDataHttpSubmit();
    driver.frames(10);
    EXPECT_EQ(CacheDataCourse::Instance().GetNotSubmitBeanList().size(), 1u);
    EXPECT_TRUE(backend.received().empty());
}

// The keys are spelled out because they name lists already saved on devices. Changing one would
// leave the records under the old key unread. Their spelling follows no single pattern, so they
// can't be derived from the class name.
TEST_F(Queues, EachModeKeepsItsListUnderItsOwnKey) {
    EXPECT_EQ(CacheDataSingle::Instance().esKey, "singleNotSubmitList");
    EXPECT_EQ(CacheDataRhythm::Instance().esKey, "rhythmNotSubmitList");
    EXPECT_EQ(CacheDataStave::Instance().esKey, "staveNotSubmitList");
    EXPECT_EQ(CacheDataSong::Instance().esKey, "SongBeanNotSubmitList");
    EXPECT_EQ(CacheDataChord::Instance().esKey, "ChordBeanNotSubmitList");
    EXPECT_EQ(CacheDataCourse::Instance().esKey, "CourseBeanNotSubmitList");
    const std::string member = logIn();
    SingleBean single;
    single.MemberId(member);
    CacheDataSingle::Instance().AddNotSubmitBeanList(single);
    CacheDataSingle::Instance().CacheDataHttpSubmit();
    ASSERT_TRUE(waitFor([] { return CacheDataSingle::Instance().GetNotSubmitBeanList().empty(); }));
    EXPECT_EQ(backend.received("/mvapi/single/add").size(), 1u);
}

}  // namespace

namespace {

using ::testing::HasSubstr;

// Identity is the uuid, which a copied bean shares. The second add is ignored, even though its
// note count is 9 and not 1, and SubmitRecord adds no third entry. The submit that follows must
// not send the record again while the first upload is under way.
TEST_F(Queues, ARecordAddedTwiceIsKeptAndSentOnce) {
    const std::string member = logIn();
    const StaveBean bean = staveResult(member, 1);
    StaveBean changed = bean;
    changed.StudyRightNote(9);
    staves().AddNotSubmitBeanList(bean);
    staves().AddNotSubmitBeanList(changed);
    staves().SubmitRecord(bean, {});
    const auto kept = staves().GetNotSubmitBeanList();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].StudyRightNote(), 1);  // the first entry stays as it was
    staves().CacheDataHttpSubmit();
    ASSERT_TRUE(waitFor([&] { return staves().GetNotSubmitBeanList().empty(); }));
    driver.frames(5);
    EXPECT_EQ(backend.received(kStavePath).size(), 1u);
}

// A success that can't be recorded would leave the record in the list and have it sent again. The
// queue therefore blocks: it sends nothing more until the removals it owes have been written.
TEST_F(Queues, ASuccessThatCannotBeWrittenStopsTheQueueUntilItCan) {
    const std::string member = logIn();
    std::vector<std::string> failures;
    stores.database().onWriteFailure(
        [&](const std::string& reason) { failures.push_back(reason); });
    staves().AddNotSubmitBeanList(staveResult(member, 1));
    staves().AddNotSubmitBeanList(staveResult(member, 2));
    // With query_only on, SQLite refuses writes on this connection but still reads. The two
    // records are added first, since they could not be stored afterwards. The uploads themselves
    // succeed, and only removing them from the list fails.
    ASSERT_TRUE(stores.database().execute("PRAGMA query_only = ON"));
    staves().CacheDataHttpSubmit();
    // Blocking can set in after the first reply. Waiting for no uploads in flight as well makes
    // sure that both successes have arrived before anything is counted.
    ASSERT_TRUE(waitFor(
        [&] { return staves().drain().blocked() && staves().drain().inFlightCount() == 0; }));
    ASSERT_FALSE(failures.empty());
    EXPECT_THAT(failures.front(), HasSubstr("readonly"));

    // Neither a later submit nor a new result goes out while the successes are unwritten.
    staves().CacheDataHttpSubmit();
    Heard heard;
    staves().SubmitRecord(staveResult(member, 3), heard.callback());
    // The callback has run before SubmitRecord returns, with no frame between. The third record
    // can't be stored either, which is why the list below holds 2 entries and not 3.
    EXPECT_TRUE(heard.called);
    EXPECT_FALSE(heard.ok);
    driver.frames(10);
    EXPECT_EQ(backend.received(kStavePath).size(), 2u);
    EXPECT_EQ(staves().GetNotSubmitBeanList().size(), 2u);

    ASSERT_TRUE(stores.database().execute("PRAGMA query_only = OFF"));
    staves().CacheDataHttpSubmit();
    // This submit first writes the removals still owed, within the call itself, and so lifts the
    // block. The request count stays at 2: the records are taken off the list, not sent again.
    EXPECT_FALSE(staves().drain().blocked());
    EXPECT_TRUE(staves().GetNotSubmitBeanList().empty());
    driver.frames(10);
    EXPECT_EQ(backend.received(kStavePath).size(), 2u);
    EXPECT_EQ(backend.store().results("stave").size(), 2u);
}

TEST_F(Queues, EntriesThatCannotBeSentStayAndAreToldOnce) {
    logIn();
    // An empty id is refused, while an id that was never set is null and does not stop a record,
    // as the songs in the next test show.
    SongBean noId;
    noId.Id("");
    noId.SongDataId("7");
    noId.SongDataName("欢乐颂");
    nlohmann::json noUuid = BeanJson::ToJson(SongBean{});
    noUuid.erase("uuid");
    // setJson replaces the whole list, so it has to run before the add, which appends to it.
    stores.saveData().setJson("SongBeanNotSubmitList", nlohmann::json::array({noUuid}));
    CacheDataSong::Instance().AddNotSubmitBeanList(noId);
    const nlohmann::json stored = stores.saveData().getJson("SongBeanNotSubmitList");

    testing::internal::CaptureStderr();
    for (int i = 0; i < 3; ++i) {
        CacheDataSong::Instance().CacheDataHttpSubmit();
        driver.frames(5);
    }
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(backend.received("/mvapi/song/add").empty());
    EXPECT_EQ(stores.saveData().getJson("SongBeanNotSubmitList"), stored);
    EXPECT_THAT(log, HasSubstr("empty field id"));
    EXPECT_THAT(log, HasSubstr("no uuid"));
    // Three submits over two bad entries give two lines, not six: each entry is reported the first
    // time and passed over quietly after that.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2) << log;
}

TEST_F(Queues, ARateWithNoAttemptsIsStoredAndSentAsZero) {
    logIn();
    // Dividing by zero attempts gives NaN for 0/0 and an infinity otherwise. JSON has no form for
    // these values, so they must become 0 before the record is stored.
    for (const float rate : {std::nanf(""), INFINITY, -INFINITY}) {
        SongBean song;
        song.ModeKey("1");
        song.SongDataId("7");
        song.SongDataName("欢乐颂");
        song.TestRealAccuracy(rate);
        CacheDataSong::Instance().AddNotSubmitBeanList(song);
        ASSERT_EQ(CacheDataSong::Instance().GetNotSubmitBeanList().size(), 1u) << rate;
        EXPECT_EQ(CacheDataSong::Instance().GetNotSubmitBeanList()[0].TestRealAccuracy(), 0.0f);
        CacheDataSong::Instance().CacheDataHttpSubmit();
        ASSERT_TRUE(
            waitFor([] { return CacheDataSong::Instance().GetNotSubmitBeanList().empty(); }));
        // The log keeps the requests of earlier rounds, so the last one belongs to this rate.
        EXPECT_EQ(backend.received("/mvapi/song/add").back().field("testRealAccuracy"), "0");
    }
    // A rate an earlier build stored as null reads as 0.
    SongBean song;
    nlohmann::json old = BeanJson::ToJson(song);
    // nlohmann::json writes NaN and infinities as null, so a number field has to accept null, or
    // such a record would become unreadable.
    old["testRealAccuracy"] = nullptr;
    stores.saveData().setJson("SongBeanNotSubmitList", nlohmann::json::array({old}));
    ASSERT_EQ(CacheDataSong::Instance().GetNotSubmitBeanList().size(), 1u);
}

TEST_F(Queues, ALongQueueDrainsAFewAtATimeWithOneWriteAFrame) {
    const std::string member = logIn();
    std::vector<StaveBean> beans;
    for (int i = 0; i < 30; ++i) {
        beans.push_back(staveResult(member, i));
    }
    // Stores all 30 records in a single write, without going through the queue's own add.
    stores.saveData().setJson("staveNotSubmitList", BeanJson::ListToJson(beans));
    backend.inject(Fault::Stall, kStavePath);
    staves().CacheDataHttpSubmit();
    ASSERT_TRUE(stalledAtLeast(UploadDrain::kMaxInFlight));
    // With every reply held, no place becomes free, so the number in flight must stay at the limit
    // however many frames pass.
    driver.frames(20);
    EXPECT_EQ(backend.stalledCount(), UploadDrain::kMaxInFlight);
    EXPECT_EQ(staves().drain().inFlightCount(), UploadDrain::kMaxInFlight);

    backend.clearFaults();
    backend.releaseStalled();
    int writes = 0;
    const int before = sqlite3_total_changes(stores.database().handle());
    ASSERT_TRUE(waitFor([&] {
        const int changes = sqlite3_total_changes(stores.database().handle()) - before;
        // sqlite3_total_changes counts the rows changed since the connection was opened. At most
        // one change is allowed between two polls, so successes that arrive together have to share
        // one rewrite of the list.
        EXPECT_LE(changes - writes, 1);
        writes = changes;
        return staves().GetNotSubmitBeanList().empty();
    }));
    // Thirty separate removals would make 30 writes. Fewer shows that some of them were combined.
    EXPECT_LT(writes, 30);
    EXPECT_EQ(backend.received(kStavePath).size(), 30u);
}

TEST_F(Queues, ALongListIsReadAndQueuedASliceAFrameAndFollowsChangesMeanwhile) {
    const std::string member = logIn();
    std::vector<StaveBean> beans;
    // Ten more than one slice, so the list can't be queued within a single frame.
    for (std::size_t i = 0; i < CacheDataStave::kSubmitSlice + 10; ++i) {
        beans.push_back(staveResult(member, static_cast<int>(i)));
    }
    stores.saveData().setJson("staveNotSubmitList", BeanJson::ListToJson(beans));
    backend.inject(Fault::Stall, kStavePath);
    const auto held = [this] {
        return staves().drain().waitingCount() + staves().drain().inFlightCount();
    };
    staves().CacheDataHttpSubmit();
    // Nothing goes out before the whole list is read, and no frame queues more than a slice.
    EXPECT_EQ(held(), 0u);
    staves().AddNotSubmitBeanList(beans.front());  // already there: nothing changes
    // The limit of 20 frames turns a stuck read into a failed check below instead of an endless
    // loop.
    for (int frame = 0; frame < 20 && held() < beans.size(); ++frame) {
        const std::size_t before = held();
        driver.frames(1);
        // All replies are stalled, so held() can only grow here and the unsigned subtraction does
        // not wrap.
        ASSERT_LE(held() - before, CacheDataStave::kSubmitSlice);
    }
    ASSERT_EQ(held(), beans.size());
    EXPECT_EQ(staves().drain().inFlightCount(), UploadDrain::kMaxInFlight);

    // A record that leaves the list while it waits is not sent.
    staves().RemoveNotSubmitBeanList(beans.back());
    backend.clearFaults();
    backend.releaseStalled();
    ASSERT_TRUE(waitFor([&] { return staves().GetNotSubmitBeanList().empty(); }));
    // The list can be empty while the removed record still waits in the drain. Waiting for that to
    // empty too makes sure the record was discarded, not merely unsent so far, before the requests
    // are counted.
    ASSERT_TRUE(waitFor([&] { return staves().drain().waitingCount() == 0; }));
    EXPECT_EQ(backend.received(kStavePath).size(), beans.size() - 1);
    EXPECT_EQ(backend.store().results("stave").size(), beans.size() - 1);
}

}  // namespace
