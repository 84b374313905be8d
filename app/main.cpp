#include <cstdio>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/SceneRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/ui/EventSystem.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = app::Options::parse(args, error);

    engine::Engine engine;
    ui::EventSystem events(engine);
    app::registerScenes(engine);
    const auto scenes = engine.sceneNames();
    if (!options) {
        std::fprintf(stderr, "sightreader: %s\n%s", error.c_str(),
                     app::Options::usage(scenes).c_str());
        return 2;
    }
    if (options->help) {
        std::printf("%s", app::Options::usage(scenes).c_str());
        return 0;
    }
    if (!options->headless) {
        std::fprintf(stderr, "sightreader: this build has no window yet; use --headless\n");
        return 1;
    }
    const std::string scene =
        options->scene.empty() && !scenes.empty() ? scenes.front() : options->scene;
    if (scene.empty()) {
        std::fprintf(stderr, "sightreader: no scenes are registered\n");
        return 1;
    }
    if (!engine.loadScene(scene))
        return 1;

    engine.setScreenSize({540, 960});
    if (options->frames) {
        for (int i = 0; i < *options->frames && !engine.quitRequested(); ++i)
            engine.step();
    } else {
        engine.advance(options->seconds.value_or(1.f));
    }
    engine.quit();
    return 0;
}
