#pragma once

namespace device {

// The screen as the program sees it. The window writes size and density when it opens or
// resizes, and reads the orientation a scene asks for.
class Screen {
  public:
    enum class Orientation {
        Portrait,
        PortraitUpsideDown,
        LandscapeLeft,
        LandscapeRight,
        AutoRotation
    };
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;

    int width() const { return width_; }
    int height() const { return height_; }
    void setSize(int width, int height) {
        width_ = width;
        height_ = height;
    }

    float dpi() const { return dpi_; }
    void setDpi(float dotsPerInch) { dpi_ = dotsPerInch; }

    Orientation orientation() const { return orientation_; }
    void setOrientation(Orientation orientation) { orientation_ = orientation; }
    bool isLandscape() const { return isLandscape(orientation_); }
    static bool isLandscape(Orientation orientation) {
        return orientation == Orientation::LandscapeLeft ||
               orientation == Orientation::LandscapeRight;
    }

    // The window size of an orientation, in pixels: 540 x 960 upright, 960 x 540 on its side.
    // Turning freely starts upright, as a phone held in the hand does.
    static constexpr int kShortSide = 540;
    static constexpr int kLongSide = 960;
    static int windowWidthFor(Orientation orientation) {
        return isLandscape(orientation) ? kLongSide : kShortSide;
    }
    static int windowHeightFor(Orientation orientation) {
        return isLandscape(orientation) ? kShortSide : kLongSide;
    }

    // Seconds without input before the screen may dim, or kNeverSleep / kSystemSetting.
    int sleepTimeout() const { return sleepTimeout_; }
    void setSleepTimeout(int seconds) { sleepTimeout_ = seconds; }

  private:
    int width_ = 0;
    int height_ = 0;
    float dpi_ = 96.0f;
    Orientation orientation_ = Orientation::Portrait;
    int sleepTimeout_ = kSystemSetting;
};

}  // namespace device
