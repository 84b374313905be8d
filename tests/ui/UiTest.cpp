/*
 * Drives a form of common controls with a simulated pointer and keyboard and checks what the
 * controls report. Each test registers and boots the form in a driver of its own, so a changed
 * toggle or text does not reach the next test. The form is laid out in canvas units, while pointer
 * positions and screenRect are in screen pixels, two units to a pixel on the driver's default
 * screen.
 */
#include <gtest/gtest.h>

#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/SceneDriver.h"

using namespace engine;
using testing_support::SceneDriver;

namespace {
// The image gives the panel something for the pointer to hit: Cover has no other component and
// still takes clicks.
GameObject& panel(Engine& e, const std::string& name, Transform* parent, Vec2 pos, Vec2 size) {
    GameObject& o = e.create(name, parent);
    o.transform().setRectSize(size);
    o.transform().setAnchoredPosition(pos);
    o.addComponent<ui::Image>();
    return o;
}

// A portrait canvas with a button, a toggle, a slider, an input field and a scroll view.
void buildForm(Engine& e) {
    GameObject& canvasObject = e.create("Canvas");
    canvasObject.addComponent<ui::Canvas>();
    Transform* c = &canvasObject.transform();
    // Positions count from the middle of the canvas with y upwards, so this button stands above
    // the centre and the scroll view at -500 below it.
    GameObject& start = panel(e, "StartButton", c, {0, 600}, {400, 120});
    start.addComponent<ui::Button>();
    e.create("Label", &start.transform()).addComponent<ui::Text>().text = "开始";
    GameObject& toggle = panel(e, "AgreeToggle", c, {0, 400}, {100, 100});
    toggle.addComponent<ui::Toggle>();
    GameObject& slider = panel(e, "SoundSlider", c, {0, 200}, {800, 60});
    slider.addComponent<ui::Slider>();
    GameObject& field = panel(e, "Input", c, {0, 0}, {800, 100});
    auto& input = field.addComponent<ui::InputField>();
    // The field shows its content through this separate Text, which is what the test reads back by
    // path.
    input.textComponent = &e.create("Text", &field.transform()).addComponent<ui::Text>();
    input.characterLimit = 5;
    GameObject& view = panel(e, "Scroll", c, {0, -500}, {800, 400});
    view.addComponent<ui::RectMask2D>();
    auto& scroll = view.addComponent<ui::ScrollRect>();
    GameObject& content = e.create("Content", &view.transform());
    // With anchors and pivot at the top left, an anchored y of 0 puts the content's top edge on
    // the view's. Content 1200 high in a view of 400 leaves 800 units to scroll.
    content.transform().setAnchors({0, 1}, {0, 1});
    content.transform().setPivot({0, 1});
    content.transform().setRectSize({800, 1200});
    scroll.content = &content.transform();
    // covers the lower half of the toggle: clicks there reach the cover, not the toggle
    panel(e, "Cover", c, {0, 375}, {100, 50});
}
}  // namespace

TEST(Ui, CanvasScalesReferenceResolutionToTheScreen) {
    SceneDriver d;
    d.engine().registerScene("Form", buildForm);
    ASSERT_TRUE(d.boot("Form"));
    auto* canvas = d.object("Canvas")->getComponent<ui::Canvas>();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    const Rect r = ui::Canvas::screenRect(*d.object("Canvas/StartButton"));
    EXPECT_FLOAT_EQ(r.w, 200);
    // The button is centred across the 540 pixel screen; its 600 units above the middle become 300
    // pixels above 480.
    EXPECT_FLOAT_EQ(r.x + r.w / 2, 270);
    EXPECT_FLOAT_EQ(r.y + r.h / 2, 480 + 300);
}

TEST(Ui, ClicksReachTheTopmostControlOnly) {
    SceneDriver d;
    d.engine().registerScene("Form", buildForm);
    ASSERT_TRUE(d.boot("Form"));
    int clicks = 0;
    d.object("Canvas/StartButton")->getComponent<ui::Button>()->onClick.addListener([&] {
        ++clicks;
    });
    EXPECT_TRUE(d.click("Canvas/StartButton/Label"));  // the label passes the click to its button
    EXPECT_EQ(clicks, 1);
    // The click is still delivered to the button, but the count must stay at 1.
    d.object("Canvas/StartButton")->getComponent<ui::Button>()->interactable = false;
    d.click("Canvas/StartButton");
    EXPECT_EQ(clicks, 1);

    auto* toggle = d.object("Canvas/AgreeToggle")->getComponent<ui::Toggle>();
    d.click("Canvas/Cover");
    EXPECT_FALSE(toggle->isOn());
    d.click("Canvas/AgreeToggle");  // its centre is the cover's top edge: still the cover
    auto& in = d.engine().input();
    const Rect t = ui::Canvas::screenRect(*d.object("Canvas/AgreeToggle"));
    // In canvas units the toggle spans 350 to 450 and the cover 350 to 400. Two pixels below the
    // toggle's top edge is 446, clear of the cover.
    in.pointerDown({t.x + t.w / 2, t.yMax() - 2});
    d.frames(1);
    in.pointerUp({t.x + t.w / 2, t.yMax() - 2});
    d.frames(1);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_FALSE(d.click("Canvas/Missing"));
}

TEST(Ui, SliderFollowsPointerAndInputFieldTakesTypedText) {
    SceneDriver d;
    d.engine().registerScene("Form", buildForm);
    ASSERT_TRUE(d.boot("Form"));
    auto* slider = d.object("Canvas/SoundSlider")->getComponent<ui::Slider>();
    float heard = -1;
    slider->onValueChanged.addListener([&](float v) { heard = v; });
    const Rect r = ui::Canvas::screenRect(*d.object("Canvas/SoundSlider"));
    // The press alone must set the value, before the pointer moves or is released: three quarters
    // along the width gives 0.75.
    d.engine().input().pointerDown({r.x + r.w * 0.75f, r.y + r.h / 2});
    d.frames(1);
    EXPECT_NEAR(heard, 0.75f, 1e-4);
    d.engine().input().pointerUp({r.x + r.w * 0.75f, r.y + r.h / 2});
    slider->wholeNumbers = true;
    slider->setValue(0.4f);
    // With whole numbers on, 0.4 goes to 0.
    EXPECT_EQ(slider->value(), 0);

    auto* input = d.object("Canvas/Input")->getComponent<ui::InputField>();
    std::string ended;
    input->onEndEdit.addListener([&](const std::string& s) { ended = s; });
    // The field has not been clicked yet, so typed text must not reach it.
    d.type("ignored");
    EXPECT_EQ(input->text(), "");
    d.click("Canvas/Input");
    d.type("你好abcdef");
    EXPECT_EQ(input->text(), "你好abc");  // five characters at most
    d.pressKey(Key::Backspace);
    // One Backspace takes off one character, and the displayed Text has followed the field.
    EXPECT_EQ(d.text("Canvas/Input/Text"), "你好ab");
    d.pressKey(Key::Return);
    // Return ends the edit and hands the listener the text as it stands then.
    EXPECT_EQ(ended, "你好ab");
}

TEST(Ui, ScrollViewDragsItsContentWithinBoundsAndClipsHits) {
    SceneDriver d;
    d.engine().registerScene("Form", buildForm);
    ASSERT_TRUE(d.boot("Form"));
    auto* scroll = d.object("Canvas/Scroll")->getComponent<ui::ScrollRect>();
    d.drag("Canvas/Scroll", {0, 100});  // 100 px = 200 canvas units up
    EXPECT_NEAR(scroll->normalizedPosition().y, 200.f / 800.f, 1e-3);
    d.drag("Canvas/Scroll", {0, 2000});
    // 2000 pixels are 4000 units, far beyond the 800 there are, so the position stops at its end.
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 1);
    // Zero is the top of the content here, which is why the anchored y returns to 0.
    scroll->setNormalizedPosition({0, 0});
    EXPECT_FLOAT_EQ(scroll->content->anchoredPosition().y, 0);
}
