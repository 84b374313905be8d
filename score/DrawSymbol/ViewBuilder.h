#pragma once

#include <memory>
#include <utility>

// Views are built first and drawn in a second step, because a base constructor cannot reach
// the drawing of the derived view it is part of. A view class derives from this to offer
// Create<View>(...), which does both; View has an Init() that draws.
class ViewBuilder {
  public:
    template <class View, class... Args>
    static std::unique_ptr<View> Create(Args&&... args) {
        auto view = std::make_unique<View>(std::forward<Args>(args)...);
        view->Init();
        return view;
    }
};
