/*
 * Replaces the link to the device with functions that record what is asked and opened, so the
 * permission and rating code runs without a phone. A test sets answer or installed, calls the
 * app's helper and then reads asked or views.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "foundation/Util/AndroidUtil.h"
#include "foundation/Util/DeviceLink.h"
#include "foundation/Util/PermissionsState.h"

namespace {

class PhoneLink : public ::testing::Test {
  protected:
    PhoneLink() {
        DeviceLink link;
        // The functions read answer and installed through the fixture when they are called, so a
        // test can change them after the link is installed.
        link.requestPermission = [this](const std::string& p) {
            asked.push_back(p);
            return answer;
        };
        link.installedPackages = [this] { return installed; };
        link.viewInPackage = [this](const std::string& uri, const std::string& package) {
            views.emplace_back(uri, package);
        };
        previous_ = DeviceLink::install(std::move(link));
    }
    // Without this the installed link would keep pointing into a destroyed fixture.
    ~PhoneLink() override { DeviceLink::install(std::move(previous_)); }

    DeviceLink::PermissionAnswer answer = DeviceLink::PermissionAnswer::Granted;
    std::vector<std::string> asked;
    std::vector<std::string> installed;
    std::vector<std::pair<std::string, std::string>> views;

  private:
    DeviceLink previous_;
};

TEST_F(PhoneLink, MicrophoneAnswersMapToTheAppsStates) {
    const std::pair<DeviceLink::PermissionAnswer, PermissionState> cases[] = {
        {DeviceLink::PermissionAnswer::Granted, PermissionState::Allow},
        {DeviceLink::PermissionAnswer::Denied, PermissionState::WaitAsk},
        {DeviceLink::PermissionAnswer::DeniedForGood, PermissionState::NotAllow},
    };
    for (const auto& [given, expected] : cases) {
        answer = given;
        EXPECT_EQ(PermissionsState::GetMicrophonePermissionState(), expected);
    }
    // Three calls give three requests, so an earlier answer is not reused.
    EXPECT_EQ(asked, std::vector<std::string>(3, "android.permission.RECORD_AUDIO"));
}

TEST_F(PhoneLink, WithoutADeviceServiceThePermissionIsRefused) {
    // The empty link has no functions to call, so the refusal is the code's own default.
    const DeviceLink saved = DeviceLink::install({});
    EXPECT_EQ(PermissionsState::GetMicrophonePermissionState(), PermissionState::NotAllow);
    AndroidUtil::Instance().RateToOther("com.example.app");  // nothing to open, no crash
    DeviceLink::install(saved);
}

TEST_F(PhoneLink, RatingOpensThePreferredInstalledStore) {
    // The expected store stands last in the list, so the order of installation does not decide.
    installed = {"com.example.other", "com.xiaomi.market", "com.huawei.appmarket"};
    EXPECT_EQ(AndroidUtil::Instance().GetCurrtMarketPkg(), "com.huawei.appmarket");
    AndroidUtil::Instance().RateToOther("com.example.app");
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0].first, "market://details?id=com.example.app");
    EXPECT_EQ(views[0].second, "com.huawei.appmarket");

    installed = {"com.example.other"};
    EXPECT_EQ(AndroidUtil::Instance().GetCurrtMarketPkg(), "");
    AndroidUtil::Instance().RateToOther("com.example.app");
    // Still the one view from the first rating: without a known store nothing is opened.
    EXPECT_EQ(views.size(), 1u);
}

}  // namespace
