#pragma once

#include <functional>
#include <string>

// What the microphone components need from the app's own layers: the permission wrapper and
// the scene's confirm popup. Scenes set them; unset, the microphone counts as allowed (as on
// the desktop) and no popup opens.
struct MicPrompts {
    static constexpr const char* kNoMicTitle = "警告";
    static constexpr const char* kNoMicText =
        "未检测到麦克风如使用真钢琴练习\n请在设置中打开麦克风访问权限。";

    // True for Allow (and a platform that needs no permission), false for NotAllow and WaitAsk.
    std::function<bool()> microphoneAllowed;
    // Opens the yes-only confirm popup; its answer is not used.
    std::function<void(const std::string& title, const std::string& text)> openConfirm;

    bool MicrophoneAllowed() const { return !microphoneAllowed || microphoneAllowed(); }
    void WarnNoMicrophone() const {
        if (openConfirm) {
            openConfirm(kNoMicTitle, kNoMicText);
        }
    }
};
