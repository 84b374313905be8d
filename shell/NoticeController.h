#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/Bean/NoticeBean.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

// The home scene's notice strip: fetches the newest notices, keeps them, and scrolls their
// titles sideways through the strip when they do not fit, pausing at the end.
class NoticeController : public engine::Component {
  public:
    // Pixels a frame, and the pause at the end in seconds.
    static constexpr float kStep = 2;
    static constexpr float kEndPause = 3;
    static constexpr float kMeasureDelay = 0.5f;

    // The moving content; its parent is the visible strip.
    engine::Ref<engine::GameObject> contentItem;
    // The template of one title item, with a child "Title Text".
    std::string itemBox;
    engine::Vec2 contenItemRect;
    float moveXWidth = 0;
    float timer = 0;

    void getNoticeListCallBack(bool ok, const std::string& text);
    // The notices of a reply's `result`; nothing when it is no array of objects.
    static std::optional<std::vector<NoticeBean>> ReadNotices(const std::string& text);

  protected:
    void start() override;
    void update() override;

  private:
    void showSaved();
    void measure();
};
