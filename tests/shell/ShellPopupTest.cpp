/*
 * Opens popups from registered templates in a test engine and checks their texts and buttons, the
 * answer they report and the notices they raise. The fixture registers the templates, boots a
 * scene holding one opener, and stores the last reported answer in `answer`. Tests write values on
 * a template's prototype before opening, because the clone takes its texts from there; they then
 * let frames pass and look the clone up by its "(Clone)" name. Most clicks are made by calling the
 * handlers directly. The toast test shares the scene but opens no popup.
 */
#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "foundation/Manager/Popup.h"
#include "foundation/Manager/PopupOpener.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "shell/ConfirmInputPopup.h"
#include "shell/InputPopup.h"
#include "shell/MessageToastController.h"
#include "shell/MountConfirmPopup.h"
#include "tests/support/SceneDriver.h"

using engine::Engine;
using engine::GameObject;

namespace {

// Returns the object and not its text component, because callers need both a weak handle for the
// content's field and, for inputs, the address of the object itself.
GameObject& Label(Engine& e, const std::string& name, GameObject& parent) {
    GameObject& o = e.create(name, &parent.transform());
    o.addComponent<ui::Text>();
    return o;
}

// Yes at x -200 and No at x 200, bound to the popup's close handlers.
void Buttons(Engine& e, GameObject& root, Popup& popup, std::weak_ptr<GameObject>& yes,
             std::weak_ptr<GameObject>& no) {
    // The listeners hold the popup by reference, so it must live as long as the buttons. That
    // holds here because the popup sits on the root, which is the parent of both buttons.
    GameObject& y = e.create("Yes", &root.transform());
    y.transform().setLocalPosition({-200, -200, 0});
    y.addComponent<ui::Button>().onClick.addListener([&popup] { popup.yesCloseCallBack(); });
    GameObject& n = e.create("No", &root.transform());
    n.transform().setLocalPosition({200, -200, 0});
    n.addComponent<ui::Button>().onClick.addListener([&popup] { popup.noCloseCallBack(); });
    // Only weak handles go out, so the content component does not keep its buttons alive.
    yes = y.handle();
    no = n.handle();
}

// Popup and content component sit on the same root in each template, so a test can reach either
// from a clone with getComponent().
void RegisterTemplates(Engine& engine) {
    engine.registerTemplate("MessagePopup", [](Engine& e) -> GameObject& {
        GameObject& root = e.create("MessagePopup");
        auto& popup = root.addComponent<Popup>();
        auto& content = root.addComponent<MountConfirmPopup>();
        content.TitleText = Label(e, "Title", root).handle();
        content.ContentText = Label(e, "Content", root).handle();
        Buttons(e, root, popup, content.YesButton, content.NoButton);
        return root;
    });
    engine.registerTemplate("InputPopup", [](Engine& e) -> GameObject& {
        GameObject& root = e.create("InputPopup");
        auto& popup = root.addComponent<Popup>();
        auto& content = root.addComponent<InputPopup>();
        // The popup carries an opener of its own, aimed at MessagePopup: the notices for an empty
        // input are expected to be clones of that template.
        root.addComponent<PopupOpener>().popupMatrice = "MessagePopup";
        content.TitleText = Label(e, "Title", root).handle();
        GameObject& input = e.create("Input", &root.transform());
        auto& field = input.addComponent<ui::InputField>();
        // Placeholder and text are children of Input and not of the root, hence paths such as
        // "Input/Text" in the tests. The feedback template puts both directly under its root.
        GameObject& placeholder = Label(e, "Placeholder", input);
        GameObject& text = Label(e, "Text", input);
        field.textComponent = text.getComponent<ui::Text>();
        field.placeholder = &placeholder;
        // Popup and content refer to the same text object, so what the popup reports and what the
        // content checks cannot drift apart.
        popup.inputScenob = &text;
        content.placeHolder = placeholder.handle();
        content.inputText = text.handle();
        content.inputField = field.handle<ui::InputField>();
        Buttons(e, root, popup, content.YesButton, content.NoButton);
        return root;
    });
    engine.registerTemplate("FeedbackPopup", [](Engine& e) -> GameObject& {
        GameObject& root = e.create("FeedbackPopup");
        auto& popup = root.addComponent<Popup>();
        auto& content = root.addComponent<ConfirmInputPopup>();
        root.addComponent<PopupOpener>().popupMatrice = "MessagePopup";
        content.TitleText = Label(e, "Title", root).handle();
        content.placeHolder = Label(e, "Placeholder", root).handle();
        // There is no InputField in this template; the feedback test writes the typed text
        // straight into this label.
        GameObject& text = Label(e, "InputText", root);
        popup.inputScenob = &text;
        content.inputText = text.handle();
        Buttons(e, root, popup, content.YesButton, content.NoButton);
        return root;
    });
}

class ShellPopupTest : public ::testing::Test {
  protected:
    ShellPopupTest() {
        // Templates are registered before the scene boots, so the names given to the opener below
        // are already known.
        RegisterTemplates(driver.engine());
        driver.engine().registerScene("Shell", [](Engine& e) {
            GameObject& canvas = e.create("Canvas");
            canvas.addComponent<ui::Canvas>();
            auto& opener = e.create("Opener", &canvas.transform()).addComponent<PopupOpener>();
            opener.popupMatrice = "InputPopup";
            opener.confirmMatrice = "MessagePopup";
        });
        // An ASSERT cannot be used in a constructor, since it returns from the function; a failed
        // boot is only recorded here.
        EXPECT_TRUE(driver.boot("Shell"));
        opener = driver.object("Opener")->getComponent<PopupOpener>();
        // Each answer overwrites the one before, so a test that needs a fresh one has to reset
        // `answer` first.
        opener->callBack = [this](bool yes, const std::string& text) {
            answer = std::make_pair(yes, text);
        };
    }
    // Fills the confirm template as callers do, then opens it.
    void Confirm(std::optional<bool> yes, std::optional<bool> no, std::optional<std::string> title,
                 const std::string& text) {
        auto* content =
            driver.engine().prototype("MessagePopup")->getComponent<MountConfirmPopup>();
        // Tests whether a value was passed, not what it is: false is still written, while nullopt
        // leaves what the template already holds.
        if (yes)
            content->yesShow = *yes;
        if (no)
            content->noShow = *no;
        if (title)
            content->titleText = *title;
        content->contentText = text;
        opener->OpenComfirmPopup();
        driver.frames(2);
    }
    // Takes the last match, which is the newest as long as findObjectsOfType() lists objects in
    // creation order. Gives nullptr when nothing matches, and does not skip popups that are about
    // to be destroyed.
    GameObject* Newest(const std::string& name) {
        GameObject* last = nullptr;
        for (auto* o : driver.engine().findObjectsOfType<Popup>())
            if (o->gameObject().name() == name)
                last = &o->gameObject();
        return last;
    }
    // The part may be a path such as "Input/Text"; it must exist and carry a Text.
    std::string TextIn(GameObject* popup, const std::string& part) {
        return popup->find(part)->getComponent<ui::Text>()->text;
    }
    int MessageCount() {
        int n = 0;
        // Popups waiting for destruction count as gone, so closing one lowers the count at once.
        for (auto* c : driver.engine().findObjectsOfType<MountConfirmPopup>())
            n += !c->gameObject().destroyPending();
        return n;
    }

    testing_support::SceneDriver driver;
    PopupOpener* opener = nullptr;
    // Empty until the callback runs, which keeps "no answer yet" apart from a "no" with empty
    // text.
    std::optional<std::pair<bool, std::string>> answer;
};

TEST_F(ShellPopupTest, ALoneButtonStandsInTheMiddle) {
    struct Case {
        bool yes, no;
        float yesX, noX;
    };
    // Only a button shown alone moves, and only that one: {true, false} puts Yes at 0 while the
    // hidden No keeps 200. With both or neither shown, the template's -200 and 200 stay.
    for (const Case& c : {Case{true, false, 0, 200}, Case{false, true, -200, 0},
                          Case{false, false, -200, 200}, Case{true, true, -200, 200}}) {
        SCOPED_TRACE(::testing::Message() << c.yes << c.no);
        Confirm(c.yes, c.no, "提示", "第一行\n第二行");
        GameObject* popup = Newest("MessagePopup(Clone)");
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(TextIn(popup, "Title"), "提示");
        EXPECT_EQ(TextIn(popup, "Content"), "第一行\n第二行");
        EXPECT_EQ(popup->find("Yes")->activeSelf(), c.yes);
        EXPECT_EQ(popup->find("No")->activeSelf(), c.no);
        EXPECT_FLOAT_EQ(popup->find("Yes")->transform().localPosition().x, c.yesX);
        EXPECT_FLOAT_EQ(popup->find("No")->transform().localPosition().x, c.noX);
        // Closes this round's popup and gives it a second to go before the next round opens
        // another.
        popup->getComponent<Popup>()->noCloseCallBack();
        driver.seconds(1);
    }
}

TEST_F(ShellPopupTest, ValuesWrittenOnTheTemplateStayForLaterOpenings) {
    Confirm(true, false, "警告", "first");
    Newest("MessagePopup(Clone)")->getComponent<Popup>()->yesCloseCallBack();
    EXPECT_EQ(answer, std::make_pair(true, std::string()));
    driver.seconds(1);

    // Only the content text is written this time, so the title and the hidden No must come from
    // the first call's writes on the template.
    Confirm(std::nullopt, std::nullopt, std::nullopt, "second");
    GameObject* popup = Newest("MessagePopup(Clone)");
    EXPECT_EQ(TextIn(popup, "Title"), "警告");
    EXPECT_FALSE(popup->find("No")->activeSelf());
    // The handler is called although the No button is hidden; the answer turning from true to
    // false proves that the second popup reported too.
    popup->getComponent<Popup>()->noCloseCallBack();
    EXPECT_EQ(answer, std::make_pair(false, std::string()));
}

TEST_F(ShellPopupTest, AnInputPopupWithAPresetValueReturnsIt) {
    auto* content = driver.engine().prototype("InputPopup")->getComponent<InputPopup>();
    content->titleText = "修改昵称";
    content->contentText = "请输入昵称";
    content->inputValue = "小明";
    opener->OpenPopup();
    driver.frames(2);
    GameObject* popup = Newest("InputPopup(Clone)");
    EXPECT_EQ(TextIn(popup, "Title"), "修改昵称");
    EXPECT_EQ(TextIn(popup, "Input/Text"), "小明");
    EXPECT_FALSE(popup->find("Input/Placeholder")->activeSelf());
    // Nothing was typed, so the returned text can only be the preset one.
    popup->getComponent<InputPopup>()->yesButtionClick();
    EXPECT_EQ(answer, std::make_pair(true, std::string("小明")));
}

TEST_F(ShellPopupTest, AnEmptyInputOpensANoticeEachTimeAndStaysOpen) {
    auto* content = driver.engine().prototype("InputPopup")->getComponent<InputPopup>();
    content->contentText = "请输入昵称";
    content->inputValue = "";
    opener->OpenPopup();
    driver.frames(2);
    GameObject* popup = Newest("InputPopup(Clone)");
    EXPECT_EQ(TextIn(popup, "Input/Placeholder"), "请输入昵称");
    // Two clicks with no frame between them: each must raise its own notice, hence the count of
    // two below.
    popup->getComponent<InputPopup>()->yesButtionClick();
    popup->getComponent<InputPopup>()->yesButtionClick();
    driver.frames(2);
    EXPECT_EQ(MessageCount(), 2);
    GameObject* notice = Newest("MessagePopup(Clone)");
    EXPECT_EQ(TextIn(notice, "Title"), "提示");
    EXPECT_EQ(TextIn(notice, "Content"), "你好像没有写内容哦。");
    EXPECT_FALSE(notice->find("No")->activeSelf());
    EXPECT_FALSE(notice->getComponent<Popup>()->setIsPauseBool);
    // The refused click must neither report an answer nor close the input popup, so the learner
    // can go on typing.
    EXPECT_FALSE(answer);
    EXPECT_FALSE(popup->destroyPending());

    // A text of spaces is content.
    popup->find("Input")->getComponent<ui::InputField>()->setText("  ");
    popup->getComponent<InputPopup>()->yesButtionClick();
    EXPECT_EQ(answer, std::make_pair(true, std::string("  ")));
}

TEST_F(ShellPopupTest, FeedbackThanksOnSuccessAndClosesEitherWay) {
    opener->popupMatrice = "FeedbackPopup";
    for (bool ok : {true, false}) {
        SCOPED_TRACE(ok);
        answer.reset();
        // Notices from an earlier round are never closed here, so the counts are taken relative to
        // this one. A successful round ends at before + 2, the empty-input notice plus the thanks;
        // a failed one stays at before + 1.
        const int before = MessageCount();
        opener->OpenPopup();
        driver.frames(2);
        GameObject* popup = Newest("FeedbackPopup(Clone)");
        EXPECT_EQ(TextIn(popup, "Title"), "输入内容");
        EXPECT_EQ(TextIn(popup, "Placeholder"), "请输入您的意见!");
        popup->getComponent<ConfirmInputPopup>()->yesButtionClick();  // empty: a notice
        driver.frames(1);
        EXPECT_EQ(MessageCount(), before + 1);
        popup->find("InputText")->getComponent<ui::Text>()->setText("很好用");
        // Calls the reply handler directly, with the same error text in both rounds, so only the
        // bool can make the difference.
        popup->getComponent<ConfirmInputPopup>()->addFeedbackCallBack(ok, "{error:down}");
        driver.frames(2);
        EXPECT_EQ(MessageCount(), before + (ok ? 2 : 1));
        if (ok) {
            EXPECT_EQ(TextIn(Newest("MessagePopup(Clone)"), "Content"),
                      "感谢您的反馈！\n我们会认真研究你的建议。");
        }
        // The typed text is reported as a yes even when sending failed.
        EXPECT_EQ(answer, std::make_pair(true, std::string("很好用")));
        driver.seconds(1);
    }
}

TEST_F(ShellPopupTest, AToastHidesAfterItsCloseAndShowsAgain) {
    GameObject& toast = driver.engine().create("Toast", &driver.object("Canvas")->transform());
    auto& controller = toast.addComponent<MessageToastController>();
    controller.toastText = Label(driver.engine(), "Text", toast).handle();
    controller.setToastText("点这里开始");
    EXPECT_EQ(driver.text("Toast/Text"), "点这里开始");
    controller.closeToast();
    // Still visible after 0.1 s and hidden after 0.3 s in total, so the hiding delay has to lie
    // between the two.
    driver.seconds(0.1f);
    EXPECT_TRUE(toast.activeSelf());
    driver.seconds(0.2f);
    EXPECT_FALSE(toast.activeSelf());
    toast.setActive(true);
    controller.setToastText("再来一次");
    driver.frames(1);
    EXPECT_TRUE(toast.activeSelf());
    EXPECT_EQ(driver.text("Toast/Text"), "再来一次");
}

}  // namespace
