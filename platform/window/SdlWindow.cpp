#include "platform/window/SdlWindow.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace window {

namespace {

// True when OpenGL draws on a GPU. Mesa's software rasterizers answer too, drawing on the CPU,
// and handing frames over through them costs more than the display server's shared memory.
bool openGlOnGpu() {
    SDL_Window* probe = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!probe) {
        return false;
    }
    bool gpu = false;
    if (SDL_GLContext context = SDL_GL_CreateContext(probe)) {
        using GetString = const unsigned char* (*)(unsigned int);
        constexpr unsigned int kGlRenderer = 0x1F01;
        const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        const auto* name =
            getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
        gpu = name != nullptr;
        for (const char* software : {"llvmpipe", "softpipe", "Software", "SWR"}) {
            gpu = gpu && std::strstr(name, software) == nullptr;
        }
        SDL_GL_DeleteContext(context);
    }
    SDL_DestroyWindow(probe);
    return gpu;
}

}  // namespace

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
    // The window surface goes through a GPU texture only where there is a GPU (SDL would
    // also take software OpenGL); SDL_FRAMEBUFFER_ACCELERATION in the environment still rules.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, openGlOnGpu() ? "1" : "0");
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    w->landscape_ = device::Screen::isLandscape(orientation);
    w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  device::Screen::windowWidthFor(orientation),
                                  device::Screen::windowHeightFor(orientation),
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window_)
        return {nullptr, std::string("cannot open a window: ") + SDL_GetError()};
    if (!SDL_GetWindowSurface(w->window_)) {
        return {nullptr, std::string("cannot draw into the window: ") + SDL_GetError()};
    }
    SDL_StartTextInput();
    w->updateInputSizes();
    return {std::move(w), {}};
}

SdlWindow::~SdlWindow() {
    if (window_)
        SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

engine::Vec2 SdlWindow::pixelSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

engine::Vec2 SdlWindow::position() const {
    int x = 0, y = 0;
    SDL_GetWindowPosition(window_, &x, &y);
    return {static_cast<float>(x), static_cast<float>(y)};
}

void SdlWindow::updateInputSizes() {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    input_.setSizes({static_cast<float>(w), static_cast<float>(h)}, pixelSize());
}

void SdlWindow::pollEvents(engine::Engine& engine) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_WINDOWEVENT) {
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                updateInputSizes();
            }
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                event.window.event == SDL_WINDOWEVENT_EXPOSED) {
                needsPresent_ = true;
            }
        }
        input_.handle(event, engine);
    }
}

void SdlWindow::setOrientation(device::Screen::Orientation orientation) {
    // Turning to the other side keeps the window as the user sized it.
    const bool landscape = device::Screen::isLandscape(orientation);
    if (landscape == landscape_)
        return;
    landscape_ = landscape;
    // Keeping the old corner would push a window that turned wide partly off the screen.
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    SDL_SetWindowSize(window_, device::Screen::windowWidthFor(orientation),
                      device::Screen::windowHeightFor(orientation));
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                          SDL_WINDOWPOS_CENTERED_DISPLAY(display));
    updateInputSizes();
    needsPresent_ = true;
}

void SdlWindow::present(const render::Frame& frame) {
    if (frame.width() <= 0 || frame.height() <= 0)
        return;
    // Asked for each time: a resize replaces the surface.
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    if (!target) {
        return;
    }
    // Frame pixels are bytes R, G, B, A in memory; drawn frames are opaque, so their
    // premultiplied bytes are the straight colour. The blit converts to the window's format.
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<render::Pixel*>(frame.row(0)), frame.width(), frame.height(), 32,
        frame.width() * static_cast<int>(sizeof(render::Pixel)), SDL_PIXELFORMAT_RGBA32);
    if (!source) {
        return;
    }
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
    const bool sameSize = source->w == target->w && source->h == target->h;
    const int blitted = sameSize ? SDL_BlitSurface(source, nullptr, target, nullptr)
                                 : SDL_BlitScaled(source, nullptr, target, nullptr);
    SDL_FreeSurface(source);
    if (blitted == 0 && SDL_UpdateWindowSurface(window_) == 0) {
        needsPresent_ = false;
    }
}

}  // namespace window
