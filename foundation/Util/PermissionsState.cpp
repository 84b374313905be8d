/*
 * Translates the device's permission answers into PermissionState. Each getter hands one Android
 * permission name to Request, which calls the function the current DeviceLink holds; no answer is
 * stored here, so every call asks again.
 */
#include "foundation/Util/PermissionsState.h"

#include "foundation/Util/DeviceLink.h"

PermissionState PermissionsState::Request(const std::string& permission) {
    const auto& request = DeviceLink::current().requestPermission;
    // Without a request function nothing is asked, and the permission reads as refused for good.
    if (!request)
        return PermissionState::NotAllow;
    switch (request(permission)) {
        case DeviceLink::PermissionAnswer::Granted:
            return PermissionState::Allow;
        case DeviceLink::PermissionAnswer::Denied:
            return PermissionState::WaitAsk;
        case DeviceLink::PermissionAnswer::DeniedForGood:
            return PermissionState::NotAllow;
    }
    // Reached only if the answer is none of the three enumerators above.
    return PermissionState::NotAllow;
}

PermissionState PermissionsState::GetMicrophonePermissionState() {
    return Request(kMicrophone);
}

PermissionState PermissionsState::GetCameraPermissionState() {
    return Request("android.permission.CAMERA");
}

PermissionState PermissionsState::GetWritePhotoPermissionState() {
    return Request("android.permission.WRITE_EXTERNAL_STORAGE");
}

PermissionState PermissionsState::GetReadPhotoPermissionState() {
    return Request("android.permission.READ_EXTERNAL_STORAGE");
}

void PermissionsState::OpenAppSettings() {
    // Does nothing when the link holds no such function.
    if (const auto& open = DeviceLink::current().openAppSettings)
        open();
}
