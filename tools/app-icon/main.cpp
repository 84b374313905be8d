// app-icon OUT.png: the program's desktop icon, drawn in the theme's colours: a rounded tile
// with a staff and a note, as the first scene shows them.
#include <cstdio>
#include <string>

#include "app/Theme.h"
#include "platform/render/Frame.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/Painter.h"
#include "platform/render/Texture.h"

namespace {

constexpr int kSize = 256;

render::Color toPixel(engine::Color c) {
    const auto v = [](float f) { return static_cast<std::uint8_t>(f * 255.f + 0.5f); };
    return {v(c.r), v(c.g), v(c.b), v(c.a)};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: app-icon OUT.png\n");
        return 2;
    }
    const auto& p = app::kTheme.palette;
    render::Frame frame(kSize, kSize);
    render::Painter painter(frame);
    painter.fillRoundedRect({8, 8, kSize - 16.f, kSize - 16.f}, 48, toPixel(p.primary));
    const render::Color ink = toPixel(p.onPrimary);
    for (int line = 0; line < 5; ++line) {
        painter.fillRect({40, 78 + line * 26.f, kSize - 80.f, 5}, ink);
    }
    // A quarter note on the third space, its stem up.
    painter.fillCircle({140, 146}, 19, toPixel(p.accent));
    painter.fillRect({154, 58, 7, 88}, toPixel(p.accent));
    std::string error;
    if (!render::writePngFile(render::Texture::fromFrame(frame), argv[1], &error)) {
        std::fprintf(stderr, "app-icon: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
