#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Song/SongListController.h"
#include "Song/SongStudyHistoryListController.h"
#include "app/ListPopups.h"
#include "foundation/Http/ZqReplyWrapper.h"
#include "fuzz/FuzzApp.h"
#include "shell/ReplyTo.h"

namespace {

FuzzApp& App() {
    static FuzzApp* app = new FuzzApp(app::registerSongListPopup);
    return *app;
}

// One reply as the transport hands it over: an HTTP error or a body, and its text.
void Deliver(FuzzedDataProvider& input, const actionResult& handler, bool last) {
    const bool httpError = input.ConsumeBool();
    const std::string text =
        last ? input.ConsumeRemainingBytesAsString() : input.ConsumeRandomLengthString(4096);
    ZqReplyWrapper::Deliver(handler, httpError, text);
}

}  // namespace

// The song list popup on any replies, through the reply wrapper as the app gets them: the song
// list (whose failure shows the built-in songs), the learner's best scores and ranks on those
// items, and the study history; then the frames that show the scores. Each song the list reply
// offers has its item.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzApp& app = App();
    FuzzedDataProvider input(data, size);
    app.reset(input.ConsumeBool());
    engine::GameObject& popup = app.open("ItemsSongPopup");
    auto* songs = popup.getComponentInChildren<SongListController>(true);
    auto* history = popup.getComponentInChildren<SongStudyHistoryListController>(true);
    if (songs == nullptr || history == nullptr) {
        std::abort();
    }
    std::string listReply;
    Deliver(
        input,
        [&](bool ok, const std::string& text) {
            listReply = ok ? text : "";
            songs->songListCallBack(ok, text);
        },
        false);
    for (const SongDataBean& song : SongListController::ParseSongList(listReply, "2.1.0")) {
        if (songs->Item(song.Id().value_or("")) == nullptr) {
            std::abort();
        }
    }
    Deliver(input, ReplyTo(*songs, &SongListController::MvSongMaxListCallBack), false);
    Deliver(input, ReplyTo(*history, &SongStudyHistoryListController::songStudyDataCallBack), true);
    app.frames(2);
    app.close(popup);
    return 0;
}
