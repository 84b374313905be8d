#pragma once

#include <functional>
#include <string>
#include <vector>

// The phone services the permission wrapper and the store link ask, wired by the app to the
// device layer when it starts. Unwired, a permission reads as refused for good, no app is
// installed and nothing is opened or installed.
struct DeviceLink {
    enum class PermissionAnswer { Granted, Denied, DeniedForGood };

    // Asks for a runtime permission (the system may show its dialog).
    std::function<PermissionAnswer(const std::string& permission)> requestPermission;
    std::function<void()> openAppSettings;
    // Package names of the installed apps, in the system's order.
    std::function<std::vector<std::string>()> installedPackages;
    // Opens a view of uri answered only by the app with the given package.
    std::function<void(const std::string& uri, const std::string& package)> viewInPackage;
    // Hands a downloaded package file to the system's installer; "" when it took it, else why
    // not.
    std::function<std::string(const std::string& path)> installPackage;

    static DeviceLink& current();
    // Replaces the link; returns the previous one (tests put it back).
    static DeviceLink install(DeviceLink link);
};
