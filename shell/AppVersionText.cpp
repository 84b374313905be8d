/*
 * Reads the version from the application service; with no service or an empty version both texts
 * are empty, so the label is never a lone "v".
 */
#include "shell/AppVersionText.h"

#include "platform/device/Application.h"
#include "platform/services/Services.h"

std::string AppVersionText::Version() {
    const device::Application* app = platform::Services::current().application;
    return app ? app->version() : "";
}

std::string AppVersionText::Label() {
    const std::string version = Version();
    return version.empty() ? "" : "v" + version;
}
