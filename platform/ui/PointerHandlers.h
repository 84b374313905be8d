#pragma once

#include "platform/engine/Math.h"

namespace engine {
class GameObject;
}

namespace ui {

struct PointerEventData {
    engine::Vec2 position;       // screen pixels, origin lower-left
    engine::Vec2 pressPosition;  // where the pointer went down
    engine::Vec2 delta;          // movement since the last event
    int button = 0;              // 0: primary
    bool dragging = false;
    engine::GameObject* pressed = nullptr;  // object that took the press
};

// Interfaces a component implements to hear the pointer; the event system hands each event
// to the first object, from the one hit upwards, that has a component implementing it.
class PointerDownHandler {
  public:
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(PointerEventData& e) = 0;
};
class PointerUpHandler {
  public:
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(PointerEventData& e) = 0;
};
class PointerClickHandler {
  public:
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(PointerEventData& e) = 0;
};
class DragHandler {
  public:
    virtual ~DragHandler() = default;
    virtual void onBeginDrag(PointerEventData&) {}
    virtual void onDrag(PointerEventData& e) = 0;
    virtual void onEndDrag(PointerEventData&) {}
};

}  // namespace ui
