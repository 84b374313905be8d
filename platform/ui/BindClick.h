#pragma once

#include "platform/engine/Ref.h"
#include "platform/ui/Selectable.h"

namespace ui {

// Clicks on `button` call `method` of `target` while the target lives; once it is destroyed a
// click does nothing (a button may outlive the component it drives, as a popup's buttons do
// while it closes).
template <class T>
void bindClick(Button& button, engine::Ref<T> target, void (T::*method)()) {
    button.onClick.addListener([target, method] {
        if (T* live = target.get()) {
            (live->*method)();
        }
    });
}

}  // namespace ui
