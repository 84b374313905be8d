#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "Course/CourseModel.h"
#include "Song/SongModel.h"
#include "foundation/CacheData/CacheDataCourse.h"
#include "foundation/CacheData/CacheUserParameter.h"
#include "fuzz/FuzzStores.h"
#include "score/ScoreFetch.h"

namespace {

// A downloaded score that the reader took, as the chosen song's: kept with its song, read
// back by the Song mode, which turns it into the measures it draws, in the song's key.
void PlaySong(const std::string& mode, const std::string& score) {
    SongDataBean song;
    song.Id(std::string("fuzz"));
    song.Mode(mode);
    song.Content(score);
    CacheUserParameter::Instance().SetCurrentSongBean(song);
    SongModel& model = SongModel::Instance();
    model.UpdateSongDataBean();
    model.UpdateCacheModeAndKey();
    model.Start();
    model.UpdateSongDataBean();
    if (!model.CreateMeasureList()) {
        return;
    }
    model.FirstMeasure(-1);
    model.FirstMeasure(0);
    while (!model.isLastMeasure() && model.NextMeasure()) {
    }
    model.GetCurrentPerMinute();
}

// The same as a course: kept in the course list and as the current course.
void PlayCourse(const std::string& mode, const std::string& score) {
    CourseDataBean course;
    course.Id(std::string("fuzz"));
    course.Mode(mode);
    course.Content(score);
    CacheDataCourse& cache = CacheDataCourse::Instance();
    cache.addCourseDataList(course);
    cache.SetCurrentCourseBean(course);
    CourseModel& model = CourseModel::Instance();
    model.UpdateCourseDataBean();
    model.UpdateCacheModeAndKey();
    model.Start();
    model.UpdateCourseDataBean();
    if (!model.CreateMeasureList()) {
        return;
    }
    model.FirstMeasure();
    while (!model.isLastMeasure() && model.NextMeasure()) {
    }
}

}  // namespace

// A score download on any body: the fetch's reader check, then, for a text it takes, what the
// Song or the Course mode makes of it in the key its list row gave.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FuzzStores* stores = new FuzzStores;
    stores->database->execute("DELETE FROM preferences; DELETE FROM savedata");
    FuzzedDataProvider input(data, size);
    const bool song = input.ConsumeBool();
    const std::string mode = input.ConsumeRandomLengthString(32);
    const std::string score = input.ConsumeRemainingBytesAsString();
    if (!ScoreFetch::ReaderRefusal(score).empty()) {
        return 0;
    }
    if (song) {
        PlaySong(mode, score);
    } else {
        PlayCourse(mode, score);
    }
    return 0;
}
