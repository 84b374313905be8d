#pragma once

namespace engine {
class Engine;
}

namespace app {

// A scene for looking at what the app is drawn with: Chinese text, a grand staff with every
// music glyph, themed buttons and a popup.
void buildGallery(engine::Engine& engine);

}  // namespace app
