/*
 * Waits for the end of the frame, draws the scene into an off-screen frame, cuts out the object's
 * rectangle and writes it as a PNG. The steps report failure as a text, which is logged, while the
 * caller just gets an empty path.
 */
#include "shell/PhotoTool.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/canvas/CanvasRenderer.h"
#include "platform/engine/Engine.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/Texture.h"
#include "platform/services/Log.h"
#include "platform/store/OwnerOnlyFile.h"
#include "platform/ui/Canvas.h"

PhotoTool* PhotoTool::instance = nullptr;

void PhotoTool::onDestroy() {
    // A newer tool may have taken the pointer over in awake, and destroying the older one must not
    // clear it.
    if (instance == this) {
        instance = nullptr;
    }
}

// The parameters are taken by value because the coroutine goes on after the call has returned,
// when references to the caller's objects could dangle.
engine::Routine PhotoTool::CaptureByRect(engine::Ref<engine::GameObject> rectScenob,
                                         std::string mFileName,
                                         std::function<void(const std::string&)> callBack) {
    co_await engine::EndOfFrame{};
    // Resolved after the wait, since the object can be destroyed before the frame ends.
    engine::GameObject* target = rectScenob.get();
    const std::string error = target ? capture(*target, mFileName) : "the area is gone";
    if (!error.empty()) {
        platform::Log::write("cannot take the screenshot: " + error);
    }
    if (callBack) {
        callBack(error.empty() ? mFileName : "");
    }
}

std::string PhotoTool::capture(engine::GameObject& target, const std::string& file) {
    const engine::Vec2 screen = engine().screenSize();
    const int width = static_cast<int>(screen.x);
    const int height = static_cast<int>(screen.y);
    // Screen pixels from the lower left; the frame's rows run from the top.
    const engine::Rect area = ui::Canvas::screenRect(target);
    // Floor and ceil widen the area to whole pixels, and the vertical axis is flipped. On a screen
    // 720 high, an area from y 100.5 to 200.2 gives top 519 and bottom 620, so 101 rows.
    const int x0 = std::clamp(static_cast<int>(std::floor(area.x)), 0, width);
    const int x1 = std::clamp(static_cast<int>(std::ceil(area.xMax())), 0, width);
    const int top = std::clamp(height - static_cast<int>(std::ceil(area.yMax())), 0, height);
    const int bottom = std::clamp(height - static_cast<int>(std::floor(area.y)), 0, height);
    // An area wholly outside the screen is clamped to an empty range, which is caught here before
    // anything is drawn.
    if (x1 <= x0 || bottom <= top) {
        return "the area is off the screen";
    }
    auto opened = canvas::CanvasRenderer::open();
    if (!opened) {
        return opened.error();
    }
    render::Frame frame(width, height);
    (*opened)->draw(engine(), frame, render::Color::white());
    std::vector<render::Pixel> pixels;
    pixels.reserve(static_cast<std::size_t>(x1 - x0) * static_cast<std::size_t>(bottom - top));
    for (int y = top; y < bottom; ++y) {
        const render::Pixel* row = frame.row(y);
        pixels.insert(pixels.end(), row + x0, row + x1);
    }
    const std::vector<std::uint8_t> png =
        render::encodePng(render::Texture::fromPixels(x1 - x0, bottom - top, std::move(pixels)));
    if (png.empty()) {
        return "cannot encode the picture";
    }
    return store::OwnerOnlyFile::write(
        file, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
}
