#pragma once

namespace platform {

enum class ScreenOrientation { Portrait, Landscape };

// The screen as a scene sees it: scenes set the orientation they are made for, and the window
// (or a headless screenshot) turns to match.
class Screen {
  public:
    ScreenOrientation orientation() const { return orientation_; }
    void setOrientation(ScreenOrientation o) { orientation_ = o; }

    // The window size of an orientation, in pixels: 540 x 960 or 960 x 540.
    static constexpr int kShortSide = 540;
    static constexpr int kLongSide = 960;
    static int widthFor(ScreenOrientation o) {
        return o == ScreenOrientation::Portrait ? kShortSide : kLongSide;
    }
    static int heightFor(ScreenOrientation o) {
        return o == ScreenOrientation::Portrait ? kLongSide : kShortSide;
    }

  private:
    ScreenOrientation orientation_ = ScreenOrientation::Portrait;
};

}  // namespace platform
