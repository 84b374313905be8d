/*
 * Hands the foundation's static hooks lambdas that forward to the device services and the practice
 * models, and empties the hooks on destruction. A call from the foundation enters a lambda, goes
 * on to a service or a singleton model, and its answer returns in the foundation's own types. The
 * hooks are shared by the whole process, so one object at a time should hold them.
 */
#include "app/FoundationLinks.h"

#include <string>
#include <utility>

#include "Chord/CommonParamsChord.h"
#include "Single/SingleModel.h"
#include "foundation/CacheData/CacheUserParameter.h"
#include "foundation/CacheData/ModeSettingsLink.h"
#include "foundation/Manager/SingleModeLink.h"
#include "foundation/Util/DeviceLink.h"
#include "foundation/Util/PermissionsState.h"
#include "foundation/Util/StatlyManager.h"
#include "platform/device/Analytics.h"
#include "platform/device/HostActivity.h"
#include "platform/device/MicrophonePermission.h"

namespace app {

namespace {

DeviceLink::PermissionAnswer linkAnswer(device::MicrophonePermission::Answer answer) {
    // There is no default case, so a compiler can warn when an answer is added to the enum and not
    // handled here.
    switch (answer) {
        case device::MicrophonePermission::Answer::Granted:
            return DeviceLink::PermissionAnswer::Granted;
        case device::MicrophonePermission::Answer::Denied:
            return DeviceLink::PermissionAnswer::Denied;
        case device::MicrophonePermission::Answer::DeniedDontAskAgain:
            return DeviceLink::PermissionAnswer::DeniedForGood;
    }
    // Reached only by a value outside the named answers, which counts as the firmest refusal.
    return DeviceLink::PermissionAnswer::DeniedForGood;
}

}  // namespace

FoundationLinks::FoundationLinks(device::Analytics& analytics,
                                 const device::MicrophonePermission& microphone,
                                 device::HostActivity& host) {
    // The lambdas here keep references to the constructor's arguments, so those services must
    // outlive this object.
    StatlyManager::SetReporter([&analytics](const std::string& key, const std::string& value) {
        analytics.event(key, value);
    });

    DeviceLink link;
    // The desktop grants nothing but the microphone: it has no camera and no photo gallery.
    link.requestPermission = [&microphone](const std::string& permission) {
        return permission == PermissionsState::kMicrophone
                   ? linkAnswer(microphone.request())
                   : DeviceLink::PermissionAnswer::DeniedForGood;
    };
    // openAppSettings stays unwired: there is no settings page of the app to open here.
    link.installedPackages = [&host] { return host.installedPackages(); };
    link.viewInPackage = [&host](const std::string& uri, const std::string& package) {
        host.startViewIntent(uri, package);
    };
    // Only the error part of the result goes back to the foundation.
    link.installPackage = [&host](const std::string& path) { return host.installApk(path).error; };
    DeviceLink::install(std::move(link));

    // The two functions are given by position: the first reads the stored audio source, the second
    // clears the single model's pause.
    SingleModeLink::install({[] { return CacheUserParameter::Instance().getSingleAudioSource(); },
                             [] { SingleModel::Instance().isPause = false; }});
    ModeSettingsLink modeSettings;
    // Passes a newly saved value on to the live model, which would otherwise keep the old one.
    modeSettings.singleAudioSourceSaved = [](int source) {
        SingleModel::Instance().SingleAudioSourceStatic(source);
    };
    modeSettings.chordPitchTypeSaved = [](int type) {
        CommonParamsChord::Instance().ChordPitchType(type);
    };
    ModeSettingsLink::install(std::move(modeSettings));
    // The return type is spelled out because a lambda otherwise deduces a plain value and would
    // not hand out the singleton itself.
    SingleDrillLink::install([]() -> SingleDrillModel& { return SingleModel::Instance(); });
    ChordDrillLink::install([]() -> ChordDrillModel& { return CommonParamsChord::Instance(); });
}

// Unwires in the reverse order of the constructor, while the services are still there.
FoundationLinks::~FoundationLinks() {
    ChordDrillLink::install(nullptr);
    SingleDrillLink::install(nullptr);
    ModeSettingsLink::install({});
    SingleModeLink::install({});
    DeviceLink::install({});
    StatlyManager::SetReporter({});
}

}  // namespace app
