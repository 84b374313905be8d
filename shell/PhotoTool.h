#pragma once

#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

// Takes screenshots of a screen area: what the window shows of an object's rectangle at the
// end of the frame, saved as a PNG.
class PhotoTool : public engine::Component {
  public:
    static PhotoTool* instance;

    // At the end of this frame, writes the screen pixels of the object's rectangle to the
    // file (through a temporary file and a rename, so it is never half written), then calls
    // callBack with the path; with "" when the picture could not be taken or written.
    engine::Routine CaptureByRect(engine::Ref<engine::GameObject> rectScenob, std::string mFileName,
                                  std::function<void(const std::string&)> callBack);

  protected:
    void awake() override { instance = this; }
    void onDestroy() override;

  private:
    // "" on success, else why not.
    std::string capture(engine::GameObject& target, const std::string& file);
};
