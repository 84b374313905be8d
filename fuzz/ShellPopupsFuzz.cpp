/*
 * Drives one popup, list or ranking box per run with a fuzzed reply. A single FuzzApp lives across
 * runs and is reset at the start of each; the input then picks the consumer, the mode, the
 * member's own places and the reply. Each case opens its object, gives a controller callback to
 * the shared deliver lambda, which runs the reply wrapper and two frames, and closes what it
 * opened. What is shown is not compared with anything, so a run fails only by a crash, a broken
 * check or a missing component.
 */
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/PopupTemplates.h"
#include "app/RankingPopups.h"
#include "app/scenes/HomePopups.h"
#include "foundation/Http/ZqReplyWrapper.h"
#include "fuzz/FuzzApp.h"
#include "shell/HwRankingController.h"
#include "shell/MessagePopupController.h"
#include "shell/NoticeController.h"
#include "shell/ProfilePopupController.h"
#include "shell/RankingBoxController.h"
#include "shell/RankingController.h"
#include "shell/RankingParams.h"
#include "shell/RankingShareController.h"
#include "shell/ReplyTo.h"

namespace {

constexpr const char* kMessagePopup = "Popups/FuzzMessagePopup";

// Built on the first call, so the templates are registered once per process. The pointer is never
// deleted, which keeps the app's destructor from running at exit among other statics.
FuzzApp& App() {
    static FuzzApp* app = new FuzzApp([](engine::Engine& e) {
        app::registerMessagePopup(e, kMessagePopup);
        app::homepopups::Register(e, kMessagePopup);
        app::registerRankingPopups(e);
    });
    return *app;
}

// Aborting on a missing component keeps a changed template from turning the run into one that
// tests nothing.
template <class T>
T& Find(engine::GameObject& object) {
    T* found = object.getComponentInChildren<T>(true);
    if (found == nullptr) {
        std::abort();
    }
    return *found;
}

enum class Consumer {
    kProfileTotals,
    kProfileLastTen,
    kChat,
    kNotices,
    kRankingList,
    kHardWorkingList,
    kShareCard,
    kRankingBox,
    // ConsumeEnum draws from 0 to kMaxValue, so this must name the last enumerator, and the values
    // must start at 0 without gaps. A consumer added after kRankingBox is not reached until this
    // moves to it.
    kMaxValue = kRankingBox
};

}  // namespace

// The home scene's popups and the rankings on any reply, through the reply wrapper as the app
// gets it: the profile's totals and last ten runs, the feedback chat, the notices (kept, then
// shown by the strip and the notice list), the top 100 of either ranking in any mode, the
// share card's totals and a mode scene's ranking box. The member's own places, which the
// rankings and the box compare against, come from a reply of their own first.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzApp& app = App();
    FuzzedDataProvider input(data, size);
    // The order of the Consume calls is the layout of the input. Moving one changes what each
    // saved input means.
    app.reset(input.ConsumeBool());
    const auto consumer = input.ConsumeEnum<Consumer>();
    // Drawn for every consumer, though only the ranking lists and the box use it, so the layout
    // stays the same whichever case runs.
    const auto mode = static_cast<moduleName>(input.ConsumeIntegralInRange(0, 4));
    RankingParams& places = RankingParams::Instance();
    // The places live in a singleton that outlasts the run, so entries of the last input would
    // otherwise mix with this one's.
    places.clearRankingBeanMySelfDict();
    RankingParams::Read(input.ConsumeRandomLengthString(2048), places.rankingBeanMySelfDict);
    const bool httpError = input.ConsumeBool();
    // Takes all that is left, so it has to be the last read from the input.
    const std::string reply = input.ConsumeRemainingBytesAsString();
    const auto deliver = [&](const actionResult& handler) {
        ZqReplyWrapper::Deliver(handler, httpError, reply);
        app.frames(2);
    };

    switch (consumer) {
        case Consumer::kProfileTotals:
        case Consumer::kProfileLastTen: {
            engine::GameObject& popup = app.open(app::homepopups::kProfile);
            auto& profile = Find<ProfilePopupController>(popup);
            // Both callbacks have the same signature, which lets the conditional choose between
            // the two member pointers.
            deliver(ReplyTo(profile, consumer == Consumer::kProfileTotals
                                         ? &ProfilePopupController::showLevelAndScoreCallBack
                                         : &ProfilePopupController::GetSingePlayDatesTop10));
            app.close(popup);
            break;
        }
        case Consumer::kChat: {
            engine::GameObject& popup = app.open(app::homepopups::kChat);
            deliver(ReplyTo(Find<MessagePopupController>(popup),
                            &MessagePopupController::MessageListCallBack));
            app.close(popup);
            break;
        }
        case Consumer::kNotices: {
            app::homepopups::BuildNoticeStrip(app.canvas());
            engine::GameObject& strip = *app.engine().find("Canvas/NoticeBar");
            // One frame runs before the reply, so the strip has been through an update when its
            // callback is called.
            app.frames(1);
            deliver(
                ReplyTo(Find<NoticeController>(strip), &NoticeController::getNoticeListCallBack));
            // Opened only after the strip has had its reply, because the list gets none of its own
            // here and shows what was kept.
            engine::GameObject& list = app.open(app::homepopups::kNotices);
            app.frames(2);
            app.close(list);
            app.close(strip);
            break;
        }
        case Consumer::kRankingList:
        case Consumer::kHardWorkingList: {
            const bool master = consumer == Consumer::kRankingList;
            engine::GameObject& popup =
                app.open(master ? app::kRankingPopup : app::kHwRankingPopup);
            // The cast gives the conditional a common type. Without it the two branches are
            // different controller classes, and neither converts to the other.
            BaseRankingController& ranking =
                master ? static_cast<BaseRankingController&>(Find<RankingController>(popup))
                       : Find<HwRankingController>(popup);
            // A lambda stands in for ReplyTo because this callback takes the mode ahead of the
            // reply's two arguments.
            deliver([&](bool ok, const std::string& text) {
                ranking.rankingListCallBack(mode, ok, text);
            });
            app.frames(60);  // the scroll to the member's row
            app.close(popup);
            break;
        }
        case Consumer::kShareCard: {
            engine::GameObject& popup = app.open(app::kRankingSharePopup);
            deliver(ReplyTo(Find<RankingShareController>(popup),
                            &RankingShareController::totalsCallBack));
            app.close(popup);
            break;
        }
        case Consumer::kRankingBox: {
            engine::GameObject& holder = app.engine().create("Scene", &app.canvas());
            app::addRankingBox(holder.transform(), mode, {0, 0});
            app.frames(1);
            auto& box = Find<RankingBoxController>(holder);
            deliver([&](bool ok, const std::string& text) {
                box.mySelfCallBack(RankingModes::Of(mode), ok, text);
            });
            app.close(holder);
            break;
        }
    }
    return 0;
}
