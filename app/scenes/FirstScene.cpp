/*
 * Lays out the start screen: a staff with one note drawn from plain panels, the title lines, a
 * loading bar and a version text. The controller for loading and the opener for the home scene
 * share the "Loading" object; this function only wires them and starts nothing itself.
 */
#include "app/scenes/FirstScene.h"

#include <string>
#include "app/Theme.h"
#include "app/Widgets.h"
#include "foundation/Manager/SceneOpener.h"

#include "platform/engine/Engine.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/TheFirstSceneSceneController.h"

namespace app {

void buildFirstScene(engine::Engine& engine) {
    const auto& p = kTheme.palette;
    const auto& sz = kTheme.sizes;
    auto& canvasObject = makeCanvas(engine, device::Screen::Orientation::Portrait);
    auto& canvas = canvasObject.transform();
    makeBackground(canvas);

    // A staff of five lines under the name, drawn from the theme.
    for (int line = 0; line < 5; ++line) {
        // The lines rise in steps of 36, from 330 for StaffLine1 to 474 for StaffLine5, each 5
        // thick.
        makePanel(canvas, "StaffLine" + std::to_string(line + 1),
                  {0, 330 + static_cast<float>(line) * 36}, {620, 5}, p.ink, 2)
            .raycastTarget = false;
    }
    // At 384 the head is centered in the space between the second line (366) and the third (402).
    // A radius of 25 is half its height, which rounds the ends fully. The stem overlaps the head's
    // right edge at 93, so no gap shows.
    makePanel(canvas, "NoteHead", {60, 384}, {66, 50}, p.primary, 25).raycastTarget = false;
    makePanel(canvas, "NoteStem", {90, 466}, {7, 170}, p.primary, 3).raycastTarget = false;
    makeText(canvas, "TitleText", "识谱练习", {0, 120}, {900, 120}, sz.title);
    makeText(canvas, "SubtitleText", "看谱弹奏，一音一音读懂五线谱", {0, 10}, {900, 70}, sz.body,
             ui::TextAnchor::MiddleCenter, p.mutedText);

    auto& loading = engine.create("Loading", &canvas);
    auto& controller = loading.addComponent<TheFirstSceneSceneController>();
    auto& opener = loading.addComponent<SceneOpener>();
    opener.scene = "Home";
    auto& bar = makeProgressBar(loading.transform(), "LoadingBar", {0, -520}, {720, 28});
    // The bar runs in percent, so half done is 50, not 0.5.
    bar.minValue = 0;
    bar.maxValue = 100;
    controller.loadingBar = bar.handle<ui::Slider>();
    makeText(loading.transform(), "LoadingText", "加载中…", {0, -590}, {720, 60}, sz.caption,
             ui::TextAnchor::MiddleCenter, p.mutedText);
    // Left empty here and reached through the controller. It hangs on the canvas, not on the
    // loading object.
    controller.versionScenob = makeText(canvas, "VersionText", "", {0, -880}, {600, 60}, sz.caption,
                                        ui::TextAnchor::MiddleCenter, p.mutedText)
                                   .gameObject()
                                   .handle();
}

}  // namespace app
