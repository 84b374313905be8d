#pragma once

#include <string>

#include "platform/canvas/CanvasRenderer.h"
#include "platform/render/Frame.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "tests/shell/HomeSceneFixture.h"

// The home scene's popups on an installation that has run before.
class ShellPopupFixture : public HomeSceneFixture {
  protected:
    ShellPopupFixture() { notFirstRun(); }

    // Whether the analytics heard the event.
    bool reported(const std::string& category, const std::string& label) const {
        for (const auto& event : analytics.events()) {
            if (event.category == category && event.label == label) {
                return true;
            }
        }
        return false;
    }

    // The home scene with the popup its button opens, and every request answered.
    bool openFromHome(const std::string& button, const std::string& popupName) {
        if (!bootHome()) {
            return false;
        }
        settle();
        if (!driver.click("Canvas/" + button)) {
            return false;
        }
        driver.frames(2);
        settle();
        driver.seconds(0.6f);
        return popup(popupName) != nullptr;
    }

    // The names of the children of an object, in order.
    std::vector<std::string> childNames(const std::string& path) {
        std::vector<std::string> names;
        if (engine::GameObject* parent = driver.object(path)) {
            for (engine::Transform* child : parent->transform().children()) {
                names.push_back(child->gameObject().name());
            }
        }
        return names;
    }

    ui::InputField* field(const std::string& path) {
        engine::GameObject* o = driver.object(path);
        return o ? o->getComponent<ui::InputField>() : nullptr;
    }

    // The pixels of the window that are plainly red.
    int redPixels() {
        const render::Frame shown = frame();
        int red = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const render::Color c = shown.at(x, y);
                red += c.r > 200 && c.g < 80 && c.b < 80;
            }
        }
        return red;
    }

    // What the window shows now.
    render::Frame frame() {
        auto opened = canvas::CanvasRenderer::open();
        EXPECT_TRUE(opened) << opened.error();
        render::Frame out(540, 960);
        if (!opened) {
            return out;
        }
        for (auto* c : driver.engine().findObjectsOfType<ui::Canvas>()) {
            c->fitToScreen();
        }
        (*opened)->draw(driver.engine(), out, render::Color::white());
        return out;
    }
};
