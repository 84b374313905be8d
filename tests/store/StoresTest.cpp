/*
 * Runs the database and the two stores built on it, preferences and save data, against real files
 * in a temporary folder. Tests write through one connection and then read through a second or a
 * reopened one, so that what is checked comes from the file. Preferences are buffered until saved
 * or closed, while a save data write reports its own success at once. Later tests damage the file,
 * kill a writer or forbid writing, and check what survives and what the notice or the failure
 * handler says.
 */
#include "platform/store/Database.h"
#include "platform/store/Preferences.h"
#include "platform/store/SaveData.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <thread>

namespace {

// GoogleTest builds a new fixture for each test, so the tests share no file. Within one test,
// repeated calls of open() give separate connections to the same file.
class Stores : public ::testing::Test {
  protected:
    std::filesystem::path file() const { return folder_.path() / "store.db"; }

    // Expects a clean opening: no notice and a store on disk. Tests that expect a notice or a
    // store in memory call Database::open themselves, as this helper would fail them.
    std::unique_ptr<store::Database> open() {
        auto opened = store::Database::open(file());
        EXPECT_TRUE(opened) << opened.error();
        EXPECT_EQ((*opened)->notice(), "");
        EXPECT_TRUE((*opened)->persistent());
        return std::move(*opened);
    }

    TempFolder folder_;
};

TEST_F(Stores, ValuesOfBothStoresSurviveReopeningTheFile) {
    {
        // The stores are declared after the database they refer to, so they are destroyed before
        // it when the block ends.
        auto db = open();
        store::Preferences prefs(*db);
        store::SaveData saves(*db);
        prefs.setInt("level", 7);
        // 0.25 has an exact binary form, so the equality check below holds without a tolerance.
        prefs.setFloat("volume", 0.25f);
        prefs.setString("name", "小明");
        EXPECT_TRUE(prefs.save());
        EXPECT_TRUE(saves.setInt("level", 3));
        EXPECT_TRUE(saves.setBool("tooltip", true));
        EXPECT_TRUE(saves.setString("version", "1.2.0"));
        EXPECT_TRUE(saves.setJson(
            "records", nlohmann::json::parse(R"([{"uuid":"a","n":1},{"uuid":"b","n":2}])")));
    }
    auto db = open();
    store::Preferences prefs(*db);
    store::SaveData saves(*db);
    EXPECT_EQ(prefs.getInt("level"), 7);
    EXPECT_EQ(prefs.getFloat("volume"), 0.25f);
    EXPECT_EQ(prefs.getString("name"), "小明");
    // The two stores keep separate key spaces in the one file.
    EXPECT_EQ(saves.getInt("level"), 3);
    EXPECT_TRUE(saves.getBool("tooltip"));
    EXPECT_EQ(saves.getString("version"), "1.2.0");
    const nlohmann::json records = saves.getJson("records");
    ASSERT_TRUE(records.is_array());
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1]["uuid"], "b");
}

TEST_F(Stores, PreferenceWritesReachTheFileTogetherAtSave) {
    auto db = open();
    store::Preferences prefs(*db);
    prefs.setInt("a", 1);
    prefs.setString("b", "x");
    EXPECT_EQ(prefs.getInt("a"), 1);  // seen at once by this store

    // A second connection to the same file sees only what has been committed, which tells buffered
    // writes from saved ones.
    auto other = open();
    store::Preferences otherView(*other);
    EXPECT_FALSE(otherView.hasKey("a"));
    EXPECT_TRUE(prefs.save());
    // The same view answered that "a" was absent just before, so it must look again after the save
    // and not hold on to that answer.
    EXPECT_EQ(otherView.getInt("a"), 1);
    EXPECT_EQ(otherView.getString("b"), "x");

    // Deletions are buffered like writes: gone at once for this store, still there for the other
    // until save().
    prefs.deleteKey("a");
    EXPECT_FALSE(prefs.hasKey("a"));
    EXPECT_TRUE(otherView.hasKey("a"));
    EXPECT_TRUE(prefs.save());
    EXPECT_FALSE(otherView.hasKey("a"));
}

TEST_F(Stores, PreferencesLeftUnsavedAreSavedWhenTheStoreCloses) {
    {
        auto db = open();
        // Destroyed before db, so the save made at closing still has an open database to write to.
        store::Preferences prefs(*db);
        prefs.setInt("late", 5);
    }
    auto db = open();
    EXPECT_EQ(store::Preferences(*db).getInt("late"), 5);
}

TEST_F(Stores, WrongTypedReadsAnswerTheDefault) {
    auto db = open();
    store::Preferences prefs(*db);
    prefs.setInt("int", 4);
    prefs.setFloat("float", 1.5f);
    prefs.setString("text", "12");
    ASSERT_TRUE(prefs.save());
    // Reads each key through each getter, and only the matching pair may give the stored value.
    // The text "12" is not read as the number 12, for example, and the int 4 is not read as a
    // float: getFloat("int", -1.0f) gives -1.
    for (const char* key : {"int", "float", "text", "missing"}) {
        const std::string k = key;
        EXPECT_EQ(prefs.getInt(k, -1), k == "int" ? 4 : -1) << k;
        EXPECT_EQ(prefs.getFloat(k, -1.0f), k == "float" ? 1.5f : -1.0f) << k;
        EXPECT_EQ(prefs.getString(k, "d"), k == "text" ? "12" : "d") << k;
    }

    store::SaveData saves(*db);
    ASSERT_TRUE(saves.setInt("int", 1));
    ASSERT_TRUE(saves.setBool("bool", true));
    ASSERT_TRUE(saves.setString("text", "true"));
    ASSERT_TRUE(saves.setJson("json", nlohmann::json{{"a", 1}}));
    const nlohmann::json fallback = "fallback";
    // The same grid for save data. The values sit close to other types on purpose: int 1 is not
    // true, and the text "true" is not a bool. Each stored value differs from the default passed
    // in, so a default cannot pass for a hit.
    for (const char* key : {"int", "bool", "text", "json", "missing"}) {
        const std::string k = key;
        EXPECT_EQ(saves.getInt(k, -1), k == "int" ? 1 : -1) << k;
        EXPECT_EQ(saves.getBool(k, false), k == "bool") << k;
        EXPECT_EQ(saves.getString(k, "d"), k == "text" ? "true" : "d") << k;
        EXPECT_EQ(saves.getJson(k, fallback) == fallback, k != "json") << k;
    }
}

struct Record {
    std::string uuid;
    int level = 0;
};
// Found by argument-dependent lookup, so it must stay in the namespace of Record. Both at() and
// get_to() throw, on a missing key and on a wrong type, and getAs has to turn that into an empty
// result.
void from_json(const nlohmann::json& json, Record& record) {
    json.at("uuid").get_to(record.uuid);
    json.at("level").get_to(record.level);
}

TEST_F(Stores, RecordsReadBackOnlyWithTheirShape) {
    auto db = open();
    store::SaveData saves(*db);
    ASSERT_TRUE(saves.setJson("list", nlohmann::json::parse(R"([{"uuid":"a","level":2}])")));
    // The number 5 cannot be read into the string uuid, so the conversion throws on its first
    // line.
    ASSERT_TRUE(saves.setJson("wrongShape", nlohmann::json::parse(R"([{"uuid":5}])")));
    // The text would parse as an empty list, so it shows that the stored type decides and not what
    // the text looks like.
    ASSERT_TRUE(saves.setString("text", "[]"));

    const auto list = saves.getAs<std::vector<Record>>("list");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ((*list)[0].uuid, "a");
    EXPECT_EQ((*list)[0].level, 2);
    EXPECT_FALSE(saves.getAs<std::vector<Record>>("wrongShape"));
    EXPECT_FALSE(saves.getAs<std::vector<Record>>("text"));
    EXPECT_FALSE(saves.getAs<std::vector<Record>>("missing"));
}

TEST_F(Stores, KeysAreOpaqueText) {
    // Keys with separators, non-ASCII text, quotes, SQL, no characters at all, great length and an
    // embedded NUL. The last one needs its length of 10 (3 + 1 + 6), since without it the string
    // would end at the NUL and become "nul".
    const std::vector<std::string> keys = {"01|C|0|0",
                                           "stave01|G|4|1CurrentLevel42",
                                           "单音设置",
                                           "it's \"quoted\"",
                                           "x'); DROP TABLE savedata; --",
                                           "",
                                           std::string(2000, 'k'),
                                           std::string("nul\0inside", 10)};
    {
        auto db = open();
        store::Preferences prefs(*db);
        store::SaveData saves(*db);
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // Each key gets a number of its own, so two keys that ran together would show up as a
            // wrong value when read back.
            prefs.setInt(keys[i], static_cast<int>(i) + 100);
            EXPECT_TRUE(saves.setString(keys[i], "v" + std::to_string(i)));
        }
        EXPECT_TRUE(prefs.save());
    }
    auto db = open();
    store::Preferences prefs(*db);
    store::SaveData saves(*db);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(prefs.getInt(keys[i]), static_cast<int>(i) + 100) << i;
        EXPECT_EQ(saves.getString(keys[i]), "v" + std::to_string(i)) << i;
    }
    // A prefix of the first key, which must not match it.
    EXPECT_FALSE(saves.hasKey("01|C|0"));
    EXPECT_TRUE(saves.deleteKey("单音设置"));
    EXPECT_FALSE(saves.hasKey("单音设置"));
}

// A child process writes in a loop and tells the parent after each committed write; the
// parent kills it at some point. Everything reported as committed must be there, whole.
TEST_F(Stores, AKilledWriterLosesNothingCommitted) {
    // The pipe carries the index of each finished record from the child to the parent.
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(report[0]);
        // Opened after the fork, inside the child, because an SQLite connection must not be
        // carried across a fork.
        auto db = std::move(store::Database::open(file())).value();
        store::SaveData saves(*db);
        store::Preferences prefs(*db);
        for (int i = 0;; ++i) {
            const std::string key = "record" + std::to_string(i);
            // The padding makes a record large, so that a kill has a fair chance of landing in the
            // middle of a write. The child leaves by _exit, which skips the exit handlers it
            // inherited from the test process.
            if (!saves.setJson(key, nlohmann::json{{"n", i}, {"pad", std::string(3000, 'p')}})) {
                ::_exit(2);
            }
            prefs.setInt(key, i);
            prefs.setString(key + "text", std::string(5000, 't'));
            // The index is sent only after both stores have reported success. A kill between the
            // commit and this write leaves a record the parent never hears of, which is harmless,
            // as the parent checks no further than the last index it received.
            if (!prefs.save() || ::write(report[1], &i, sizeof i) != sizeof i) {
                ::_exit(3);
            }
        }
    }
    ::close(report[1]);
    int last = -1;
    // The parent has closed its own write end, so read returns 0 if the child exits early and the
    // loop ends instead of blocking. Indexes arrive as 0, 1, 2 and so on; the loop stops at 40,
    // after 41 confirmed records, while the child is still writing.
    for (int n; last < 40 && ::read(report[0], &n, sizeof n) == sizeof n;) {
        last = n;
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(report[0]);
    // A child that gave up by itself shows its exit code here: 2 for a failed save data write, 3
    // for a failed save of preferences or a failed pipe write.
    ASSERT_TRUE(WIFSIGNALED(status)) << "writer stopped early with " << WEXITSTATUS(status);
    ASSERT_GE(last, 40);

    // This helper also expects an empty notice, so recovery after the kill has to pass without a
    // message.
    auto db = open();
    store::SaveData saves(*db);
    store::Preferences prefs(*db);
    for (int i = 0; i <= last; ++i) {
        const std::string key = "record" + std::to_string(i);
        EXPECT_EQ(saves.getJson(key).value("n", -1), i);
        EXPECT_EQ(prefs.getInt(key, -1), i);
        EXPECT_EQ(prefs.getString(key + "text").size(), 5000u);
    }
}

TEST_F(Stores, AnUnreadableFileIsMovedAsideAndANewOneStarted) {
    struct Damage {
        const char* name;
        std::string bytes;
    };
    std::string headerThenNoise(16384, '\x5a');
    // The 15 letters and their NUL make up the 16 bytes that open an SQLite file. This case
    // therefore gets past a check of the header alone and has to be recognised by what follows.
    headerThenNoise.replace(0, 16, std::string("SQLite format 3\0", 16));
    const std::vector<Damage> damages = {{"noise", std::string(10000, '\x7f')},
                                         {"header then noise", headerThenNoise}};
    for (const Damage& damage : damages) {
        // An empty folder for each round, so that the count of files moved aside below is 1 and
        // not a running total.
        std::filesystem::remove_all(folder_.path());
        std::filesystem::create_directories(folder_.path());
        std::ofstream(file(), std::ios::binary) << damage.bytes;

        auto opened = store::Database::open(file());
        EXPECT_NE((*opened)->notice().find("moved it to"), std::string::npos) << damage.name;
        ASSERT_TRUE((*opened)->persistent()) << damage.name;
        store::SaveData saves(**opened);
        EXPECT_TRUE(saves.setInt("fresh", 1)) << damage.name;
        EXPECT_EQ(saves.getInt("fresh"), 1) << damage.name;

        std::vector<std::filesystem::path> aside;
        for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
            if (entry.path().filename().string().starts_with("store.db.corrupt-")) {
                aside.push_back(entry.path());
            }
        }
        ASSERT_EQ(aside.size(), 1u) << damage.name;
        std::ifstream kept(aside[0], std::ios::binary);
        // The damaged file is kept byte for byte; only its name changes.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), damage.bytes)
            << damage.name;
    }
}

TEST_F(Stores, AFolderThatCannotBeMadeGivesAStoreInMemoryAndAMessage) {
    // A regular file stands where a folder is needed. That fails for the superuser too, which a
    // folder without write permission would not.
    std::ofstream(folder_.path() / "plain-file") << "x";
    auto opened = store::Database::open(folder_.path() / "plain-file" / "store.db");
    EXPECT_FALSE((*opened)->persistent());
    EXPECT_NE((*opened)->notice().find("in memory"), std::string::npos);
    store::SaveData saves(**opened);
    EXPECT_TRUE(saves.setInt("k", 2));
    EXPECT_EQ(saves.getInt("k"), 2);
}

mode_t modeOf(const std::filesystem::path& path) {
    struct stat status {};
    // A path that is missing gives 0, so the comparison with 0600 fails for it as well.
    return ::stat(path.c_str(), &status) == 0 ? (status.st_mode & 0777) : 0;
}

TEST_F(Stores, TheFileAndItsLogAreOwnerOnlyInAnOpenFolder) {
    ::chmod(folder_.path().c_str(), 0755);
    // With this umask a file created with 0666 would end up as 0644. The variable hides the
    // function of the same name, so the call that restores it needs the leading colons.
    const mode_t umask = ::umask(022);
    {
        auto db = open();
        EXPECT_EQ(modeOf(file()), 0600u);
        // The log and its index are looked at while the connection is open and in a transaction,
        // because SQLite normally deletes both when the last connection closes.
        ASSERT_TRUE(db->execute("BEGIN IMMEDIATE"));
        store::SaveData(*db).setString("k", std::string(10000, 'x'));
        for (const char* suffix : {"-wal", "-shm"}) {
            EXPECT_EQ(modeOf(file().string() + suffix), 0600u) << suffix;
        }
        db->execute("COMMIT");
    }
    // A file an earlier build made readable to all is closed to others at the next open.
    ::chmod(file().c_str(), 0644);
    open();
    EXPECT_EQ(modeOf(file()), 0600u);
    ::umask(umask);
}

TEST_F(Stores, EveryFailedWriteIsReported) {
    // Declared before the database, so that it outlives the handler that refers to it.
    std::vector<std::string> reasons;
    auto db = open();
    store::Preferences prefs(*db);
    store::SaveData saves(*db);
    saves.setInt("kept", 1);
    db->onWriteFailure([&](const std::string& reason) { reasons.push_back(reason); });
    // Makes SQLite refuse writes on this connection with its readonly error, whichever user runs
    // the test.
    ASSERT_TRUE(db->execute("PRAGMA query_only = ON"));
    EXPECT_FALSE(saves.setInt("a", 1));
    EXPECT_FALSE(saves.setJson("b", nlohmann::json::array()));
    EXPECT_FALSE(saves.deleteKey("kept"));
    prefs.setInt("c", 2);
    EXPECT_FALSE(prefs.save());
    // Four reports: setInt, setJson, deleteKey and save. The setInt on the preferences adds none,
    // since it only fills the buffer.
    ASSERT_EQ(reasons.size(), 4u);
    for (const std::string& reason : reasons) {
        EXPECT_NE(reason.find("readonly"), std::string::npos) << reason;
    }
    EXPECT_EQ(saves.getInt("kept"), 1);
    db->execute("PRAGMA query_only = OFF");
}

// File modes do not bind the superuser; the immutable flag does, where the file system has it.
bool setReadOnly(const std::filesystem::path& file, bool readOnly) {
    if (::geteuid() != 0) {
        return ::chmod(file.c_str(), readOnly ? 0400 : 0600) == 0;
    }
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    int flags = 0;
    // The present flags are read first, so that only the immutable bit changes and the others are
    // written back as they were. Where the file system or the privileges do not allow this, the
    // result is false and the test is skipped.
    bool set = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = readOnly ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    set = set && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    if (fd >= 0) {
        ::close(fd);
    }
    return set;
}

TEST_F(Stores, AFileThatOpensReadOnlySaysSo) {
    // Creates the file and closes it again at once, so that there is something to make read-only.
    open();
    if (!setReadOnly(file(), true)) {
        GTEST_SKIP() << "the file cannot be made read-only here";
    }
    const auto opened = store::Database::open(file());
    // The flag comes off before anything is checked, so a failure leaves a removable folder.
    setReadOnly(file(), false);
    ASSERT_TRUE(opened);
    EXPECT_NE((*opened)->notice().find("read-only"), std::string::npos) << (*opened)->notice();
}

TEST_F(Stores, ADamagedPageCostsOnlyItsOwnRows) {
    const nlohmann::json unsent = nlohmann::json::array({{{"uuid", "u-1"}, {"level", "2"}}});
    {
        auto db = open();
        store::SaveData saves(*db);
        store::Preferences prefs(*db);
        // The two entries that matter are written before the 300 fillers, which keeps them away
        // from the end of the file, where the damage goes.
        saves.setJson("staveNotSubmitList", unsent);
        prefs.setString("memberId", "m-7");
        ASSERT_TRUE(prefs.save());
        for (int i = 0; i < 300; ++i) {
            saves.setString("filler-" + std::to_string(i), std::string(1000, 'a' + i % 26));
        }
    }
    // Garbage over one page near the end, where the last filler rows lie.
    const auto size = std::filesystem::file_size(file());
    const std::size_t page = 4096;
    // Rounds down to whole pages and takes the third from the end: a file of 409600 bytes has 100
    // pages, so the noise starts at 97 * 4096 = 397312.
    const std::size_t damaged = (size / page - 3) * page;
    {
        // Both in and out are needed, as out alone would truncate the file.
        std::fstream bytes(file(), std::ios::in | std::ios::out | std::ios::binary);
        bytes.seekp(static_cast<std::streamoff>(damaged));
        const std::string noise(page, '\x5a');
        bytes.write(noise.data(), static_cast<std::streamsize>(noise.size()));
    }

    auto opened = store::Database::open(file());
    EXPECT_NE((*opened)->notice().find("moved it to"), std::string::npos) << (*opened)->notice();
    ASSERT_TRUE((*opened)->persistent());
    store::SaveData saves(**opened);
    store::Preferences prefs(**opened);
    EXPECT_EQ(saves.getJson("staveNotSubmitList"), unsent);
    EXPECT_EQ(prefs.getString("memberId"), "m-7");
    int filler = 0;
    for (int i = 0; i < 300; ++i) {
        filler += saves.hasKey("filler-" + std::to_string(i)) ? 1 : 0;
    }
    // A page of 4096 bytes has room for at most four whole fillers, so few should be missing; the
    // upper bound shows that the damage did cost something.
    EXPECT_GT(filler, 250);
    EXPECT_LT(filler, 300);
    // The two added are the unsent list and the member id. With 296 fillers left the notice has to
    // speak of 298 entries.
    const std::string saved = "with the " + std::to_string(filler + 2) + " entries";
    EXPECT_NE((*opened)->notice().find(saved), std::string::npos) << (*opened)->notice();
}

TEST_F(Stores, ALongLogIsCopiedIntoTheFileWhileTheDatabaseIsOpen) {
    auto db = open();
    store::SaveData saves(*db);
    const std::string value(400 * 1024, 'v');
    // Twelve values of 409600 bytes come to 4915200 bytes, or 1200 pages of 4096. Waiting for four
    // values' worth in the file leaves plenty of margin.
    for (int i = 0; i < 12; ++i) {
        ASSERT_TRUE(saves.setString("value" + std::to_string(i), value));
    }
    // The log now holds more than a checkpoint's worth of pages; the file grows only when
    // they are copied into it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Polls because the copying need not be finished when the last write returns. The check after
    // the loop repeats the condition, so running out of time fails there.
    while (std::filesystem::file_size(file()) < 4 * value.size() &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_GE(std::filesystem::file_size(file()), 4u * value.size());
    EXPECT_TRUE(saves.setString("last", "x"));
    // Closed explicitly, because a plain assignment would open the second connection before it
    // closed the first.
    db.reset();
    db = open();
    store::SaveData reopened(*db);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(reopened.getString("value" + std::to_string(i)).size(), value.size());
    }
    EXPECT_EQ(reopened.getString("last"), "x");
}

}  // namespace
