/*
 * Declares static calls that share one private request path and keep no state.
 */
#pragma once

#include <string>

#include "foundation/Util/PermissionState.h"

// Asks the device for the app's dangerous permissions.
class PermissionsState {
  public:
    static constexpr const char* kMicrophone = "android.permission.RECORD_AUDIO";

    // Despite their names, these getters run the device's permission request on each call rather
    // than read a saved state.
    static PermissionState GetMicrophonePermissionState();
    static PermissionState GetCameraPermissionState();
    static PermissionState GetWritePhotoPermissionState();
    static PermissionState GetReadPhotoPermissionState();
    static void OpenAppSettings();

  private:
    static PermissionState Request(const std::string& permission);
};
