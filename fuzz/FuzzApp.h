#pragma once

#include <cstdlib>
#include <functional>
#include <string>

#include "app/Widgets.h"
#include "foundation/CacheData/CacheDataUser.h"
#include "fuzz/FuzzStores.h"
#include "platform/device/Application.h"
#include "platform/device/Screen.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/net/ShippedFiles.h"

// The app's popups on a headless engine for the reply targets: the stores in a temporary
// folder, the shipped data, a landscape canvas and no web client, so that what a popup asks
// for by itself fails at once and the reply a target hands it is the one it reads.
class FuzzApp {
  public:
    static constexpr const char* kScene = "Fuzz";

    explicit FuzzApp(const std::function<void(engine::Engine&)>& registerTemplates) {
        platform::Services table = platform::Services::current();
        table.engine = &engine_;
        table.application = &application_;
        table.screen = &screen_;
        table.shippedFiles = &shipped_;
        platform::Services::install(table);
        engine_.registerScene(kScene, [registerTemplates](engine::Engine& e) {
            registerTemplates(e);
            app::makeCanvas(e, device::Screen::Orientation::LandscapeLeft);
        });
        engine_.loadScene(kScene);
        engine_.step();
    }

    engine::Engine& engine() { return engine_; }
    FuzzStores& stores() { return stores_; }
    engine::Transform& canvas() { return engine_.find("Canvas")->transform(); }

    // A copy of a template under the canvas after its first frame: its start() has run.
    engine::GameObject& open(const char* name) {
        engine::GameObject* popup = engine_.instantiate(name, &canvas());
        if (popup == nullptr) {
            std::abort();
        }
        popup->setActive(true);
        engine_.step();
        return *popup;
    }
    // Destroys an object and runs the frame that frees it.
    void close(engine::GameObject& object) {
        engine_.destroy(object);
        engine_.step();
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine_.step();
        }
    }
    // A member logged in, or nobody; and nothing else kept from an earlier input.
    void reset(bool member) {
        stores_.database->execute("DELETE FROM preferences; DELETE FROM savedata");
        if (member) {
            stores_.preferences->setString(CacheDataUser::KEY_MEMBER_ID, "fuzz-member");
        }
    }

  private:
    engine::Engine engine_;
    device::Application application_{"2.1.0", "", net::ShippedFiles::defaultFolder()};
    device::Screen screen_;
    net::ShippedFiles shipped_{net::ShippedFiles::defaultFolder()};
    FuzzStores stores_;
};
