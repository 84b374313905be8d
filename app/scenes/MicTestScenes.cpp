#include "app/scenes/MicTestScenes.h"

#include "Pitch/Demo2SceneController.h"
#include "Pitch/DemoSceneController.h"
#include "app/Theme.h"
#include "app/Widgets.h"
#include "platform/engine/Engine.h"
#include "platform/ui/BindClick.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Polyline.h"

namespace app {

namespace {

constexpr const char* kStartLabel = "开始";
// Canvas units per world unit: ten world units fill the landscape canvas's 1080 units of
// height, as a camera showing five units either side of the centre would.
constexpr float kWorldUnit = 108;
// The line is one pixel of the default window wide (half the canvas's reference resolution).
constexpr float kLineWidth = 2 / kWorldUnit;
// The waveform picture is shown four canvas units per pixel.
constexpr float kWaveformScale = 4;

template <class Controller>
void addStartButton(engine::Transform& canvas, Controller& controller, engine::Vec2 centre) {
    ui::Button& button =
        makeButton(canvas, "StartButton", kStartLabel, centre, {360, kTheme.shapes.buttonHeight});
    ui::bindClick(button, controller.template handle<Controller>(), &Controller::startClick);
}

}  // namespace

void buildMicTest(engine::Engine& engine) {
    auto& canvasObject = makeCanvas(engine, device::Screen::Orientation::LandscapeLeft);
    auto& canvas = canvasObject.transform();
    makeBackground(canvas);
    auto& lineObject = engine.create("Line", &canvas);
    lineObject.transform().setLocalScale({kWorldUnit, kWorldUnit, 1});
    auto& line = lineObject.addComponent<ui::Polyline>();
    line.color = kTheme.palette.ink;
    auto& controller = canvasObject.addComponent<DemoSceneController>();
    controller.lineRenderer = line.handle<ui::Polyline>();
    controller.lineWidth = kLineWidth;
    addStartButton(canvas, controller, {0, -400});
}

void buildMicTest2(engine::Engine& engine) {
    auto& canvasObject = makeCanvas(engine, device::Screen::Orientation::Portrait);
    auto& canvas = canvasObject.transform();
    makeBackground(canvas);
    auto& waveform = makePanel(canvas, "Waveform", {0, 200},
                               {Demo2SceneController::kWaveformWidth * kWaveformScale,
                                Demo2SceneController::kWaveformHeight * kWaveformScale},
                               engine::Color{1, 1, 1, 1}, 0);
    waveform.raycastTarget = false;
    auto& controller = canvasObject.addComponent<Demo2SceneController>();
    controller.waveformImage = waveform.handle<ui::Image>();
    addStartButton(canvas, controller, {0, -300});
}

}  // namespace app
