/*
 * Fills the two store tables with up to four fuzzed rows, then asks the stores and caches to read
 * them. The stores are built once and emptied at the start of each run, before the first row goes
 * in. Rows are written through the raw SQLite handle, past the stores' own setters, so kind and
 * value need not agree. Most answers are dropped, as the readers only have to get through; the
 * stave queue alone is also checked for its record count.
 */
#include <fuzzer/FuzzedDataProvider.h>
#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/CacheData/CacheDataChord.h"
#include "foundation/CacheData/CacheDataCourse.h"
#include "foundation/CacheData/CacheDataNotice.h"
#include "foundation/CacheData/CacheDataOther.h"
#include "foundation/CacheData/CacheDataRhythm.h"
#include "foundation/CacheData/CacheDataSingle.h"
#include "foundation/CacheData/CacheDataSong.h"
#include "foundation/CacheData/CacheDataStave.h"
#include "foundation/CacheData/CacheDataUser.h"
#include "foundation/CacheData/CacheUserParameter.h"
#include "fuzz/FuzzStores.h"

namespace {

// The keys the app's stores read, so that most rows land where a reader looks.
const std::vector<std::string> kKeys{"staveNotSubmitList",
                                     "singleNotSubmitList",
                                     "rhythmNotSubmitList",
                                     "SongBeanNotSubmitList",
                                     "ChordBeanNotSubmitList",
                                     "CourseBeanNotSubmitList",
                                     CacheDataCourse::KEY_CURRENT_COURSE,
                                     CacheDataCourse::KEY_COURSE_LIST,
                                     CacheDataNotice::KEY_NOTICE_LIST,
                                     CacheDataUser::KEY_MEMBER_ID,
                                     CacheDataUser::KEY_NICK_NAME,
                                     CacheDataUser::KEY_LOGIN_TYPE};

// One row as any damaged or foreign writer could have left it: any kind number and a value of
// any SQLite type.
void InsertRow(sqlite3* db, FuzzedDataProvider& input) {
    // A table name cannot be a bound parameter, so this flag picks between two whole statements
    // below.
    const bool preferences = input.ConsumeBool();
    // About half the keys come from kKeys; the rest are free strings of up to 24 bytes that may
    // match no reader's key.
    const std::string key =
        input.ConsumeBool() ? kKeys[input.ConsumeIntegralInRange<std::size_t>(0, kKeys.size() - 1)]
                            : input.ConsumeRandomLengthString(24);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(
        db,
        preferences ? "INSERT OR REPLACE INTO preferences (key, kind, value) VALUES (?1, ?2, ?3)"
                    : "INSERT OR REPLACE INTO savedata (key, kind, value) VALUES (?1, ?2, ?3)",
        -1, &insert, nullptr);
    // The length is passed explicitly, so a key with a zero byte inside is bound whole and not cut
    // at that byte.
    sqlite3_bind_text(insert, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    // The range is drawn apart from the value's type below, so a row can carry a kind that does
    // not fit its value.
    sqlite3_bind_int64(insert, 2, input.ConsumeIntegralInRange<std::int64_t>(-1, 6));
    // Draws 0 to 4, where 4 falls to the default and binds NULL. A new case needs the upper bound
    // raised with it.
    switch (input.ConsumeIntegralInRange(0, 4)) {
        case 0:
            sqlite3_bind_int64(insert, 3, input.ConsumeIntegral<std::int64_t>());
            break;
        case 1:
            sqlite3_bind_double(insert, 3, input.ConsumeFloatingPoint<double>());
            break;
        case 2: {
            const std::string value = input.ConsumeRandomLengthString(4096);
            // SQLITE_TRANSIENT makes SQLite copy the bytes. The string dies at the end of this
            // case, before sqlite3_step reads the binding, so SQLITE_STATIC would leave a dangling
            // pointer.
            sqlite3_bind_text(insert, 3, value.c_str(), static_cast<int>(value.size()),
                              SQLITE_TRANSIENT);
            break;
        }
        case 3: {
            const std::string value = input.ConsumeRandomLengthString(256);
            sqlite3_bind_blob(insert, 3, value.data(), static_cast<int>(value.size()),
                              SQLITE_TRANSIENT);
            break;
        }
        default:
            sqlite3_bind_null(insert, 3);
            break;
    }
    // The result is not looked at: a row the table refuses is simply not stored, and the statement
    // is finalized either way.
    sqlite3_step(insert);
    sqlite3_finalize(insert);
}

}  // namespace

// The stores' readers on rows of any kind and value: the typed getters and every queue and
// cache that decodes records out of the save data.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Must exist before the cache singletons below are asked for anything, and is kept across runs
    // to spare opening the databases each time.
    static FuzzStores stores;
    // Rows left by an earlier input would make a failure depend on the runs before it.
    stores.database->execute("DELETE FROM preferences; DELETE FROM savedata");
    FuzzedDataProvider input(data, size);
    // Stops early once the bytes run out, so an empty input inserts nothing and tests the readers
    // on empty tables.
    for (int row = 0; row < 4 && input.remaining_bytes() > 0; ++row) {
        InsertRow(stores.database->handle(), input);
    }
    // Each key is asked for as every type, whatever was stored, so a text row also meets the
    // integer, boolean and JSON getters.
    for (const std::string& key : kKeys) {
        stores.saveData->getInt(key);
        stores.saveData->getBool(key);
        stores.saveData->getString(key);
        stores.saveData->getJson(key);
        stores.saveData->getAs<std::vector<int>>(key);
        stores.preferences->getInt(key);
        stores.preferences->getFloat(key);
        stores.preferences->getString(key);
    }
    // A record added to and removed from whatever list is stored leaves its readable records.
    CacheDataStave& stave = CacheDataStave::Instance();
    // Counts what decodes, not what is stored, since damaged entries may be skipped. If three
    // records read now, three must read after the add and the remove.
    const std::size_t readable = stave.GetNotSubmitBeanList().size();
    const StaveBean record;
    stave.AddNotSubmitBeanList(record);
    stave.RemoveNotSubmitBeanList(record);
    if (stave.GetNotSubmitBeanList().size() != readable) {
        std::abort();
    }
    // The other queues are only read, with no add and remove.
    CacheDataSingle::Instance().GetNotSubmitBeanList();
    CacheDataRhythm::Instance().GetNotSubmitBeanList();
    CacheDataSong::Instance().GetNotSubmitBeanList();
    CacheDataChord::Instance().GetNotSubmitBeanList();
    CacheDataCourse::Instance().GetNotSubmitBeanList();
    CacheDataCourse::Instance().GetCurrentCourseDataBean();
    CacheDataCourse::Instance().getCourseDataBeanList();
    CacheDataNotice::Instance().getNoticeBeanList();
    CacheDataUser::Instance().getId();
    CacheDataUser::Instance().isLogin();
    CacheUserParameter::Instance().GetCurrentModeAndKey();
    CacheUserParameter::Instance().GetCurrentSongDataBean();
    return 0;
}
