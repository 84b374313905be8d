#pragma once

#include <functional>
#include <string>

#include "foundation/Manager/DelegateEvent.h"

namespace engine {
class GameObject;
}

// The 88-key hint keyboard as a score mode's controller meets it: the judge's ShowKeyBoard88
// and HiddenKeyBoard88 events with the note names they carry, and the keyboard's slide up under
// the staff with the asked keys coloured, and back out of sight.
class KeyBoardHint {
  public:
    using Handler = std::function<void(const std::string& names)>;

    // Hands the note names of each ShowKeyBoard88 event to onShow and of each HiddenKeyBoard88
    // event to onHidden, until Stop.
    void Listen(Handler onShow, Handler onHidden);
    void Stop();

    // Slides the keyboard's holder into sight and colours the keys of `names` (show), or slides
    // it out of sight and gives them their plain colour back.
    static void Slide(engine::GameObject& keyboard, const std::string& names, bool show);

  private:
    DelegateEvent::EventHandler showHandler_;
    DelegateEvent::EventHandler hiddenHandler_;
};
