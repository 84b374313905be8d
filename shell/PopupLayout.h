#pragma once

#include <memory>
#include <string>

namespace engine {
class GameObject;
}
class PopupOpener;

// What the confirm and input popups share: their layout when they start and the message they
// open when the input is empty.
class PopupLayout {
  public:
    static constexpr const char* kEmptyInputTitle = "提示";
    static constexpr const char* kEmptyInput = "你好像没有写内容哦。";

    // The text of the label component on or below the object; "" when there is none.
    static std::string TextOf(const std::weak_ptr<engine::GameObject>& object);
    static void SetText(const std::weak_ptr<engine::GameObject>& object, const std::string& text);
    // Shows each button by its flag; a lone shown button moves to local x 0.
    static void ShowButtons(const std::weak_ptr<engine::GameObject>& yes, bool yesShow,
                            const std::weak_ptr<engine::GameObject>& no, bool noShow);
    // Opens the opener's message popup with Yes only, leaving the Single mode's pause flag as
    // it is when the message closes.
    static void OpenNotice(PopupOpener& opener, const std::string& title, const std::string& text);
    // Opens the opener's confirm popup with Yes only (the scenes' notices and warnings).
    static void OpenConfirmNotice(PopupOpener& opener, const std::string& title,
                                  const std::string& text);

  private:
    // Sets the message content of a popup template to Yes only, the title and the text.
    static void FillNotice(engine::GameObject& message, const std::string& title,
                           const std::string& text);
};
