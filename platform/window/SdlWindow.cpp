#include "platform/window/SdlWindow.h"

#include <cstdlib>
#include <cstring>

namespace window {

SdlWindow::Opened SdlWindow::open(const std::string& title,
                                  device::Screen::Orientation orientation) {
    // Without a desktop session SDL would fall back to a driver that shows nothing (or takes
    // over the console); a driver named in SDL_VIDEODRIVER is taken as asked for.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const bool chosen = driver != nullptr && driver[0] != '\0';
    if (!chosen && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        return {nullptr, "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)"};
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return {nullptr, std::string("no display: ") + SDL_GetError()};
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    w->landscape_ = device::Screen::isLandscape(orientation);
    w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  device::Screen::windowWidthFor(orientation),
                                  device::Screen::windowHeightFor(orientation),
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window_)
        return {nullptr, std::string("cannot open a window: ") + SDL_GetError()};
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, 0);
    if (!w->renderer_)
        return {nullptr, std::string("cannot draw into the window: ") + SDL_GetError()};
    SDL_StartTextInput();
    w->updateInputSizes();
    return {std::move(w), {}};
}

SdlWindow::~SdlWindow() {
    if (texture_)
        SDL_DestroyTexture(texture_);
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (window_)
        SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

engine::Vec2 SdlWindow::pixelSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlWindow::updateInputSizes() {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    input_.setSizes({static_cast<float>(w), static_cast<float>(h)}, pixelSize());
}

void SdlWindow::pollEvents(engine::Engine& engine) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            updateInputSizes();
        input_.handle(event, engine);
    }
}

void SdlWindow::setOrientation(device::Screen::Orientation orientation) {
    // Turning to the other side keeps the window as the user sized it.
    const bool landscape = device::Screen::isLandscape(orientation);
    if (landscape == landscape_)
        return;
    landscape_ = landscape;
    SDL_SetWindowSize(window_, device::Screen::windowWidthFor(orientation),
                      device::Screen::windowHeightFor(orientation));
    updateInputSizes();
}

void SdlWindow::present(const render::Frame& frame) {
    if (frame.width() <= 0 || frame.height() <= 0)
        return;
    if (!texture_ || textureWidth_ != frame.width() || textureHeight_ != frame.height()) {
        if (texture_)
            SDL_DestroyTexture(texture_);
        // Frame pixels are bytes R, G, B, A in memory; drawn frames are opaque, so their
        // premultiplied bytes are the straight colour.
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                     frame.width(), frame.height());
        if (!texture_)
            return;
        textureWidth_ = frame.width();
        textureHeight_ = frame.height();
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0)
        return;
    const auto rowBytes = static_cast<std::size_t>(frame.width()) * sizeof(render::Pixel);
    for (int y = 0; y < frame.height(); ++y)
        std::memcpy(static_cast<std::uint8_t*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch,
                    frame.row(y), rowBytes);
    SDL_UnlockTexture(texture_);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

}  // namespace window
