#include "shell/MountAPKInstall.h"

#include <cmath>
#include <optional>

#include "foundation/CacheData/CacheDataOther.h"
#include "foundation/Manager/Popup.h"
#include "foundation/Util/Debug.h"
#include "foundation/Util/DeviceLink.h"
#include "platform/device/Application.h"
#include "platform/engine/Engine.h"
#include "platform/net/WebClient.h"
#include "platform/services/Log.h"
#include "platform/services/Services.h"
#include "platform/store/OwnerOnlyFile.h"
#include "platform/ui/Controls.h"
#include "shell/PopupLayout.h"

namespace {

bool HttpOrHttps(const std::string& url) {
    return url.starts_with("https://") || url.starts_with("http://");
}

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (auto o = object.lock()) {
        o->setActive(on);
    }
}

}  // namespace

void MountAPKInstall::copySettingsFrom(const engine::Component& prototype) {
    const auto& p = static_cast<const MountAPKInstall&>(prototype);
    apkUrl = p.apkUrl;
    apkSize = p.apkSize;
    enforced = p.enforced;
    content = p.content;
    version = p.version;
    isSaveVersion = p.isSaveVersion;
}

void MountAPKInstall::start() {
    PopupLayout::SetText(updateContent, content);
    if (auto slider = updateSlider.lock()) {
        slider->gameObject().setActive(false);
    }
    Show(progressText, false);
    if (enforced == 1) {
        Show(notUpdateButton, false);
        if (auto button = updateButton.lock()) {
            engine::Vec3 p = button->transform().localPosition();
            p.x = 0;
            button->transform().setLocalPosition(p);
        }
    }
}

void MountAPKInstall::notUpdateClick() {
    if (isSaveVersion) {
        CacheDataOther::Instance().setCacheString(
            CacheDataOther::MODEL_STRING_OTHER_NOT_UPDATE_VERSION, version);
    }
}

void MountAPKInstall::installApkClick() {
    if (downloading_) {
        return;
    }
    downloading_ = true;
    Show(updateButton, false);
    Show(notUpdateButton, false);
    if (auto slider = updateSlider.lock()) {
        slider->gameObject().setActive(true);
    }
    Show(progressText, true);
    setProgress(0);
    startRoutine(DownloadApk(), "DownloadApk");
}

void MountAPKInstall::setProgress(float progress) {
    const float value = progress * 100;
    if (auto slider = updateSlider.lock()) {
        slider->setValue(value, false);
    }
    PopupLayout::SetText(progressText,
                         std::to_string(static_cast<int>(std::nearbyint(value))) + "%");
}

std::string MountAPKInstall::SavePackage(const std::string& bytes, std::filesystem::path& file) {
    const device::Application* app = platform::Services::current().application;
    if (!app || app->persistentDataPath().empty()) {
        return "no data folder to save the package in";
    }
    file = app->persistentDataPath() / kPackageFile;
    return store::OwnerOnlyFile::write(file, bytes);
}

engine::Routine MountAPKInstall::DownloadApk() {
    net::WebClient* web = platform::Services::current().web;
    // Shared with the request's callback, which the web client drops with its scene.
    auto reply = std::make_shared<std::optional<net::Result>>();
    net::WebClient::RequestId id = 0;
    if (!web) {
        *reply = net::Result{net::Result::Outcome::TransportFailure, "no web client", 0, {}};
    } else if (!HttpOrHttps(apkUrl)) {
        *reply = net::Result{net::Result::Outcome::TransportFailure,
                             "a package is downloaded over http or https only",
                             0,
                             {}};
    } else {
        // A plain GET: the package's address comes from the server, so no token goes with it.
        net::RequestOptions options;
        options.maxBytes = kMaxPackageBytes;
        id = web->get(
            apkUrl, engine().sceneGeneration(), [reply](const net::Result& r) { *reply = r; },
            options);
    }
    while (!reply->has_value()) {
        setProgress(web->progress(id));
        co_await engine::NextFrame{};
    }
    const net::Result& result = **reply;
    if (!result.succeeded()) {
        platform::Log::write("the update download failed: " + result.error);
    } else {
        setProgress(1);
        std::filesystem::path file;
        if (const std::string error = SavePackage(result.body, file); !error.empty()) {
            platform::Log::write("the update package cannot be saved: " + error);
        } else if (const auto& install = DeviceLink::current().installPackage) {
            // The installer says itself why it refused.
            if (const std::string refusal = install(file.string()); !refusal.empty()) {
                Debug::LogError(refusal);
            }
        }
    }
    if (auto* popup = gameObject().getComponent<Popup>()) {
        popup->Close();
    }
}
