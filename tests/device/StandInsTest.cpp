#include "platform/device/Analytics.h"
#include "platform/device/HostActivity.h"
#include "platform/device/MicrophonePermission.h"
#include "platform/device/ShareSdk.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <fstream>

namespace {

using Answer = device::MicrophonePermission::Answer;

// A missing capture device is no refusal: the recorder's failed starts tell of it.
TEST(MicrophonePermission, GrantedWithOrWithoutACaptureDeviceAndEveryAnswerSettable) {
    device::MicrophonePermission permission;
    EXPECT_EQ(permission.request(), Answer::Granted);
    for (Answer answer : {Answer::Granted, Answer::Denied, Answer::DeniedDontAskAgain}) {
        permission.setTestAnswer(answer);
        EXPECT_EQ(permission.request(), answer);
    }
    // Clearing the test answer brings back the default, even though the last one set was a lasting
    // refusal.
    permission.setTestAnswer(std::nullopt);
    EXPECT_EQ(permission.request(), Answer::Granted);
}

TEST(HostActivity, RecordsStoreIntentsAndInstallsAndFailsThem) {
    device::HostActivity activity;
    EXPECT_TRUE(activity.installedPackages().empty());
    activity.setInstalledPackages({"com.xiaomi.market", "com.huawei.appmarket"});
    EXPECT_EQ(activity.installedPackages().size(), 2u);

    // A failed request is still recorded, with its uri and package, so callers can be tested by
    // what they tried to open.
    const auto intent = activity.startViewIntent("market://details?id=app", "com.huawei.appmarket");
    EXPECT_FALSE(intent.ok);
    EXPECT_NE(intent.error, "");
    ASSERT_EQ(activity.viewIntents().size(), 1u);
    EXPECT_EQ(activity.viewIntents()[0].uri, "market://details?id=app");
    EXPECT_EQ(activity.viewIntents()[0].package, "com.huawei.appmarket");

    EXPECT_FALSE(activity.installApk("/data/test.apk").ok);
    EXPECT_EQ(activity.installRequests(), std::vector<std::string>{"/data/test.apk"});
}

// The share callback sets its handler after asking for the share editor, so answers must
// wait for the next frame.
TEST(ShareSdk, AnswersFailureAtTheNextPumpThroughTheHandlerSetByThen) {
    device::ShareSdk sdk;
    sdk.submitPrivacyGrant(true);
    EXPECT_EQ(sdk.privacyGrant(), true);

    std::vector<std::pair<device::ShareSdk::State, int>> answers;
    const int share = sdk.showShareContentEditor(23, {"/data/share.png", 2});
    // The handler is set after the request it will answer, so pump() has to look it up when it
    // delivers, not when the editor is asked for.
    sdk.setShareHandler(
        [&](int id, device::ShareSdk::State state, int platform, const nlohmann::json& result) {
            EXPECT_EQ(id, share);
            EXPECT_TRUE(result.contains("msg"));
            EXPECT_TRUE(result.contains("stack"));
            answers.push_back({state, platform});
        });
    sdk.setUserInfoHandler(
        [&](int, device::ShareSdk::State state, int platform, const nlohmann::json&) {
            answers.push_back({state, platform});
        });
    sdk.getUserInfo(22);
    EXPECT_TRUE(answers.empty());
    sdk.pump();
    // One pump delivers both answers in the order of the requests: 23 from the share editor, then
    // 22 from the user info.
    EXPECT_EQ(answers,
              (std::vector<std::pair<device::ShareSdk::State, int>>{
                  {device::ShareSdk::State::Fail, 23}, {device::ShareSdk::State::Fail, 22}}));
    EXPECT_EQ(sdk.userInfoRequests(), std::vector<int>{22});
    ASSERT_EQ(sdk.shareRequests().size(), 1u);
    EXPECT_EQ(sdk.shareRequests()[0].content.imagePath, "/data/share.png");
    // Delivered answers leave the queue, so a second pump adds nothing and the count stays at 2.
    sdk.pump();
    EXPECT_EQ(answers.size(), 2u);
}

TEST(Analytics, KeepsEventsInMemoryAndInAnOwnerOnlyJsonLinesFile) {
    TempFolder folder;
    const auto file = folder.path() / device::Analytics::kFileName;
    device::Analytics analytics(folder.path());
    // Has to come before the events: the registered text is masked in the label both in memory and
    // in the file. The login label holds it twice, and each occurrence becomes ***.
    analytics.neverRecord("tok-secret");
    analytics.neverRecord("");
    analytics.start("analytics", "store channel");
    analytics.event("single", "打开单音设置");
    analytics.event("login", "token tok-secret and tok-secret again");

    ASSERT_EQ(analytics.events().size(), 2u);
    EXPECT_EQ(analytics.events()[0].label, "打开单音设置");
    EXPECT_EQ(analytics.events()[1].label, "token *** and *** again");
    ASSERT_EQ(analytics.starts().size(), 1u);

    // The file is read while analytics is still alive, so each event must reach it during the
    // call, not when the object is destroyed.
    std::ifstream in(file);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(nlohmann::json::parse(line));
    }
    // Two events give two lines; the start is kept in memory by starts() but adds no line here.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["category"], "single");
    EXPECT_EQ(lines[0]["label"], "打开单音设置");
    EXPECT_EQ(lines[1]["label"], "token *** and *** again");
    EXPECT_TRUE(lines[1]["time_ms"].is_number_integer());
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // The mask keeps only the permission bits, dropping the file type that st_mode also carries.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // A second object on the same folder must append, not truncate: 2 earlier lines plus 1 new one
    // make 3.
    device::Analytics reopened(folder.path());
    reopened.event("home", "again");
    std::ifstream again(file);
    int count = 0;
    for (std::string line; std::getline(again, line);) {
        ++count;
    }
    EXPECT_EQ(count, 3);
}

}  // namespace
