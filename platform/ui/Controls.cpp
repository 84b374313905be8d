/*
 * Turns pointer events and typed text into changes of control state, updates the visuals that show
 * it, and then tells the listeners. Toggles keep their group consistent by calling each other,
 * sliders express their value as anchor fractions, and text fields accept typing only between
 * gaining focus and the end of the edit. Scroll views hold no position of their own: they derive
 * it from where the content is anchored.
 */
#include "platform/ui/Controls.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace ui {

void Button::onPointerClick(PointerEventData&) {
    if (usable())
        onClick.invoke();
}

// ---------------------------------------------------------------- Toggle

void Toggle::start() {
    // Brings the mark in line with the initial state without notifying listeners.
    if (graphic)
        graphic->setActive(on_);
}

void Toggle::setIsOn(bool on, bool notify) {
    if (on == on_)
        return;
    // In a group that does not allow switching off, the last toggle that is on refuses to go off;
    // the request passes only if another member is on.
    if (!on && group && !group->allowSwitchOff) {
        bool otherOn = false;
        for (auto* t : engine().findObjectsOfType<Toggle>())
            if (t != this && t->group == group && t->on_)
                otherOn = true;
        if (!otherOn)
            return;
    }
    // The new state must be set before the others are switched off, because each of them looks for
    // another member that is on. If A is on and B is chosen, B is marked first, A then finds B on
    // and gives way; the other way round A would refuse.
    on_ = on;
    if (on_ && group)
        for (auto* t : engine().findObjectsOfType<Toggle>())
            if (t != this && t->group == group && t->on_)
                t->setIsOn(false, notify);
    if (graphic)
        graphic->setActive(on_);
    // The toggles switched off above have already sent their own notification, so listeners hear
    // of those first.
    if (notify)
        onValueChanged.invoke(on_);
}

void Toggle::onPointerClick(PointerEventData&) {
    if (usable())
        setIsOn(!on_);
}

// ---------------------------------------------------------------- Slider

float Slider::normalizedValue() const {
    // An empty range would divide by zero below.
    if (maxValue == minValue)
        return 0;
    // Also holds for a reversed range: from 10 to 0, the value 2.5 gives -7.5 / -10 = 0.75.
    return (value_ - minValue) / (maxValue - minValue);
}

void Slider::setValue(float v, bool notify) {
    // std::clamp needs its lower bound first, so the bounds are ordered here in case minValue is
    // the larger.
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers)
        v = std::round(v);
    const bool changed = v != value_;
    value_ = v;
    // Runs even for an unchanged value, so that a change of minValue or maxValue shows as well.
    layout();
    if (changed && notify)
        onValueChanged.invoke(value_);
}

void Slider::layout() {
    const float n = normalizedValue();
    const bool horizontal = direction == Direction::LeftToRight;
    if (fillRect) {
        // The fraction becomes the far anchor: 0.25 horizontally spans (0, 0) to (0.25, 1). With a
        // size delta of zero the fill matches that area exactly.
        fillRect->setAnchors({0, 0}, horizontal ? engine::Vec2{n, 1} : engine::Vec2{1, n});
        fillRect->setSizeDelta({0, 0});
        fillRect->setAnchoredPosition({0, 0});
    }
    if (handleRect) {
        // Both anchors share the fraction along the sliding axis, so the handle is a point there
        // and stretches across the other axis. Its size delta is left alone, which preserves its
        // own thickness.
        const engine::Vec2 a = horizontal ? engine::Vec2{n, 0} : engine::Vec2{0, n};
        const engine::Vec2 b = horizontal ? engine::Vec2{n, 1} : engine::Vec2{1, n};
        handleRect->setAnchors(a, b);
        handleRect->setAnchoredPosition({0, 0});
    }
}

void Slider::setFromPointer(engine::Vec2 screen) {
    const engine::Rect r = Canvas::screenRect(gameObject());
    // The lower limit of 1 avoids dividing by a collapsed rectangle. With the left edge at 100 and
    // a width of 200, a pointer at 150 gives 0.25, which on a range of 0 to 10 sets 2.5.
    float n = direction == Direction::LeftToRight ? (screen.x - r.x) / std::max(1.f, r.w)
                                                  : (screen.y - r.y) / std::max(1.f, r.h);
    n = std::clamp(n, 0.f, 1.f);
    setValue(minValue + n * (maxValue - minValue));
}

void Slider::onPointerDown(PointerEventData& e) {
    if (usable())
        setFromPointer(e.position);
}

void Slider::onDrag(PointerEventData& e) {
    if (usable())
        setFromPointer(e.position);
}

// ---------------------------------------------------------------- InputField

void InputField::setText(const std::string& t) {
    // Text set from code passes neither the character limit nor the number filter, which apply
    // only to typing, and listeners are told even when the text is the same.
    text_ = t;
    refresh();
    onValueChanged.invoke(text_);
}

void InputField::refresh() {
    // Only the displayed text is masked; text_ and the events carry the real content.
    if (textComponent)
        textComponent->text =
            contentType == ContentType::Password ? std::string(text_.size(), '*') : text_;
    if (placeholder)
        placeholder->setActive(text_.empty());
}

void InputField::focus() {
    if (usable())
        focused_ = true;
}

void InputField::endEdit() {
    if (!focused_)
        return;
    // Cleared before the listeners run, so one that ends the edit again returns at the check above
    // and the event fires once per focus.
    focused_ = false;
    onEndEdit.invoke(text_);
}

namespace {
// Number of code points in UTF-8 text.
size_t codePoints(const std::string& s) {
    // Bytes of the form 10xxxxxx continue a character and are not counted, so a two-byte "é"
    // counts as one.
    return static_cast<size_t>(std::count_if(
        s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}
}  // namespace

void InputField::type(const std::string& utf8) {
    if (!focused_)
        return;
    // Accepted characters are gathered first and applied in one go, so a pasted string causes a
    // single change event.
    std::string add;
    for (size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The first byte tells the length, for example 2 for 0xC3 and 3 for 0xE2. This expects
        // well-formed UTF-8.
        const size_t len = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const std::string cp = utf8.substr(i, len);
        i += len;
        if (cp == "\n" && !multiLine)
            continue;
        // A minus sign passes only as the very first character: typing "a-5b" into an empty field
        // leaves "-5".
        if (contentType == ContentType::IntegerNumber &&
            !(std::isdigit(static_cast<unsigned char>(cp[0])) ||
              (cp == "-" && text_.empty() && add.empty())))
            continue;
        // Breaks off instead of skipping, since nothing later could fit either. With a limit of 5
        // and 3 characters present, two more are taken; a limit of 0 means none.
        if (characterLimit > 0 &&
            codePoints(text_) + codePoints(add) >= static_cast<size_t>(characterLimit))
            break;
        add += cp;
    }
    // Input that was filtered out completely raises no change event.
    if (add.empty())
        return;
    setText(text_ + add);
}

void InputField::backspace() {
    if (!focused_ || text_.empty())
        return;
    // Steps back from the last byte to the start of its character, so a multi-byte one is removed
    // whole and the text stays valid UTF-8.
    size_t i = text_.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text_[i]) & 0xC0) == 0x80)
        --i;
    setText(text_.substr(0, i));
}

void InputField::onPointerClick(PointerEventData&) {
    focus();
}

// ---------------------------------------------------------------- ScrollRect

engine::Vec2 ScrollRect::scrollRange() const {
    if (!content)
        return {};
    const engine::Vec2 view = transform().rectSize();
    const engine::Vec2 size = content->rectSize();
    // The distance the content can travel: 500 units in a view of 300 give 200, and content
    // smaller than the view gives 0.
    return {std::max(0.f, size.x - view.x), std::max(0.f, size.y - view.y)};
}

// The content is anchored at the view's top-left: x moves left (negative) to scroll right,
// y moves up (positive) to scroll down.
engine::Vec2 ScrollRect::normalizedPosition() const {
    if (!content)
        return {};
    const engine::Vec2 range = scrollRange();
    const engine::Vec2 p = content->anchoredPosition();
    // With a range of 200, x = -50 and y = 50 both read as 0.25. An axis that cannot scroll reads
    // as 0 instead of dividing by zero.
    return {range.x > 0 ? -p.x / range.x : 0, range.y > 0 ? p.y / range.y : 0};
}

void ScrollRect::setNormalizedPosition(engine::Vec2 n) {
    if (!content)
        return;
    const engine::Vec2 range = scrollRange();
    content->setAnchoredPosition(
        {-std::clamp(n.x, 0.f, 1.f) * range.x, std::clamp(n.y, 0.f, 1.f) * range.y});
    // The position is read back from the content, so listeners get the clamped value, and 0 on an
    // axis without range.
    onValueChanged.invoke(normalizedPosition());
}

// Uses content unchecked, so the caller must have made sure that it is set.
void ScrollRect::clamp() {
    const engine::Vec2 range = scrollRange();
    engine::Vec2 p = content->anchoredPosition();
    p.x = std::clamp(p.x, -range.x, 0.f);
    p.y = std::clamp(p.y, 0.f, range.y);
    content->setAnchoredPosition(p);
}

void ScrollRect::onBeginDrag(PointerEventData&) {}

void ScrollRect::onDrag(PointerEventData& e) {
    if (!content || !isActiveAndEnabled())
        return;
    // The pointer moves in screen pixels but the content in canvas units: at a scale of 0.5, a
    // drag of 10 pixels moves it by 20 units. The lower limit prevents a division by zero.
    const float scale = std::max(1e-6f, transform().lossyScale().x);
    engine::Vec2 p = content->anchoredPosition();
    if (horizontal)
        p.x += e.delta.x / scale;
    if (vertical)
        p.y += e.delta.y / scale;
    content->setAnchoredPosition(p);
    // Limiting after the move stops a drag at the edge, and the position reported next is the one
    // actually reached.
    clamp();
    onValueChanged.invoke(normalizedPosition());
}

}  // namespace ui
