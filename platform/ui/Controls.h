#pragma once

#include <string>

#include "platform/ui/Selectable.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace ui {

class Text;
class ToggleGroup;

// An on/off switch; `graphic` (a check mark) shows while it is on.
class Toggle : public Selectable, public PointerClickHandler {
  public:
    Event<bool> onValueChanged;
    engine::Ref<engine::GameObject> graphic;
    ToggleGroup* group = nullptr;

    bool isOn() const { return on_; }
    void setIsOn(bool on, bool notify = true);
    void onPointerClick(PointerEventData& e) override;

  protected:
    void start() override;

  private:
    bool on_ = false;
};

// Keeps at most one toggle of a group on.
class ToggleGroup : public engine::Component {
  public:
    bool allowSwitchOff = false;
};

// A value between min and max set by pressing or dragging along the slider's rectangle.
class Slider : public Selectable, public PointerDownHandler, public DragHandler {
  public:
    enum class Direction { LeftToRight, BottomToTop };
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;
    Event<float> onValueChanged;
    engine::Transform* fillRect = nullptr;    // stretched from the start to the value
    engine::Transform* handleRect = nullptr;  // placed at the value

    float value() const { return value_; }
    void setValue(float v, bool notify = true);
    float normalizedValue() const;
    void onPointerDown(PointerEventData& e) override;
    void onDrag(PointerEventData& e) override;

  private:
    void setFromPointer(engine::Vec2 screen);
    void layout();
    float value_ = 0;
};

// A one-line (or multi-line) text entry. A click focuses it; typed text goes in while it
// has the focus; Return (on one line) or a click elsewhere ends the edit.
class InputField : public Selectable, public PointerClickHandler {
  public:
    enum class ContentType { Standard, IntegerNumber, Password };
    Text* textComponent = nullptr;
    engine::Ref<engine::GameObject> placeholder;
    int characterLimit = 0;  // 0: none
    bool multiLine = false;
    ContentType contentType = ContentType::Standard;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void setText(const std::string& t);
    bool focused() const { return focused_; }
    void focus();
    void endEdit();
    // Typed text and editing keys, from the event system while focused.
    void type(const std::string& utf8);
    void backspace();
    void onPointerClick(PointerEventData& e) override;

  protected:
    void start() override { refresh(); }

  private:
    void refresh();
    std::string text_;
    bool focused_ = false;
};

// Scrolls its content by dragging, inside the scroll view's own rectangle.
class ScrollRect : public engine::Component, public DragHandler {
  public:
    engine::Transform* content = nullptr;
    bool horizontal = false, vertical = true;
    Event<engine::Vec2> onValueChanged;

    // 0..1 per axis: 0 shows the start (left, top), 1 the end (right, bottom).
    engine::Vec2 normalizedPosition() const;
    void setNormalizedPosition(engine::Vec2 p);
    void onBeginDrag(PointerEventData& e) override;
    void onDrag(PointerEventData& e) override;

  private:
    engine::Vec2 scrollRange() const;  // how far the content can move, canvas units
    void clamp();
};

}  // namespace ui
