#pragma once

#include "platform/engine/Math.h"

namespace app {

// The one look of every scene: colours, text sizes, shapes and spacing. Builders take their
// values from here so that the scenes read as one product. Sizes are canvas units (the
// reference resolution is 1080 x 1920 portrait, 1920 x 1080 landscape).
struct Theme {
    struct Palette {
        engine::Color background = engine::Color::rgb(0xF5F1E8);
        engine::Color surface = engine::Color::rgb(0xFFFFFF);
        engine::Color shadow = engine::Color::rgb(0x1E2A3A, 0.12f);
        engine::Color primary = engine::Color::rgb(0x3A6FD8);
        engine::Color onPrimary = engine::Color::rgb(0xFFFFFF);
        engine::Color secondary = engine::Color::rgb(0xE3E9F5);
        engine::Color onSecondary = engine::Color::rgb(0x2B4A86);
        engine::Color accent = engine::Color::rgb(0xF0913A);
        engine::Color danger = engine::Color::rgb(0xD9534F);
        engine::Color text = engine::Color::rgb(0x323232);
        engine::Color mutedText = engine::Color::rgb(0x7B7B7B);
        engine::Color ink = engine::Color::rgb(0x1F1F1F);  // staff lines and music glyphs
    };
    struct TextSizes {
        int title = 72;
        int heading = 54;
        int body = 42;
        int button = 46;
        int caption = 32;
    };
    struct Shapes {
        float cornerRadius = 28;  // buttons and small panels
        float panelRadius = 40;   // popups and cards
        float buttonHeight = 128;
        float shadowOffset = 8;
        float spacing = 32;
        float margin = 48;
    };
    // Staves: a staff space and the music font drawn at four staff spaces, where noteheads
    // fill one space.
    struct Staff {
        float space = 24;
        float lineWidth = 2.5f;
        float stemWidth = 3;
        float stemLength = 3.5f;  // staff spaces
        // Emmentaler's ascender in ems (its typographic ascender, which the font asks to be
        // used): a music text's baseline lies this far below the top of its rectangle.
        float musicAscender = 0.8f;
        float musicSize() const { return space * 4; }
    };

    Palette palette;
    TextSizes sizes;
    Shapes shapes;
    Staff staff;
};

inline constexpr Theme kTheme{};

}  // namespace app
