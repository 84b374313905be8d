#pragma once

#include <string>

#include "foundation/Http/ActionResult.h"

// A reply handler that reaches its component through the component's handle: a reply that
// arrives after the component (or its popup) is gone does nothing.
template <class T>
actionResult ReplyTo(T& target, void (T::*handler)(bool, const std::string&)) {
    return [self = target.template handle<T>(), handler](bool ok, const std::string& text) {
        if (auto component = self.lock()) {
            ((*component).*handler)(ok, text);
        }
    };
}
