/*
 * Drives the home scene's message features against a test backend: the feedback chat, the notice
 * strip with its list, the questionnaire and the privacy link. Each test first prepares the login,
 * the backend's answers or faults and the services, then boots the home scene, acts through clicks
 * and toggles, and reads the result from scene paths, caches, logged requests or drawn pixels.
 * That order matters, because the scene asks for its data as it opens. After an action, settle,
 * seconds or frames lets answers and animations arrive before anything is checked.
 */
#include <cstdlib>
#include <map>

#include "foundation/CacheData/CacheDataNotice.h"
#include "foundation/CacheData/CacheDataOther.h"
#include "platform/device/UrlOpener.h"
#include "platform/services/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/InformationCollectController.h"
#include "shell/MessagePopupController.h"
#include "shell/NoticeController.h"
#include "shell/PrivacyStatement.h"
#include "tests/shell/ShellPopupFixture.h"
#include "tests/support/FakeOpener.h"

namespace {

// Popups are created from templates, hence "(Clone)" in the paths. The first two end in a slash
// and are prefixes for child names; the list path is complete.
constexpr const char* kChat = "Canvas/MessagePopup(Clone)/Window/Panel/";
constexpr const char* kRoot = "Canvas/MessagePopup(Clone)/";
constexpr const char* kList =
    "Canvas/MessagePopup(Clone)/Window/Panel/Scroll View/Viewport/Content";
constexpr const char* kListPath = "/mvapi/mvFeedback/list";
constexpr const char* kAddPath = "/mvapi/mvFeedback/add";
constexpr const char* kNoticePath = "/mvapi/notice/findListTop10";
constexpr const char* kStrip = "Canvas/NoticeBar/Strip/Content";

using Fault = backend::TestBackend::Fault;

class FeedbackChatTest : public ShellPopupFixture {
  protected:
    bool openChat() { return openFromHome("Message Button", "MessagePopup"); }
    ui::InputField* input() { return field(std::string(kRoot) + "Send Message/InputField"); }
    // Returns whether the click landed, not whether a message went out: a text of spaces also
    // gives true.
    bool send(const std::string& text) {
        input()->setText(text);
        return driver.click(MessagePopupController::kSendButton);
    }
    // "Time" reads the time label and any other part the bubble's text. A missing bubble or label
    // gives an empty string, so a wrong index shows up as a failed comparison and not as a crash.
    std::string bubbleText(int index, const char* part) {
        engine::GameObject* list = driver.object(kList);
        engine::Transform* bubble = list ? list->transform().child(index) : nullptr;
        engine::GameObject* label =
            bubble
                ? bubble->gameObject().find(std::string(part) == "Time" ? "Time" : "Bubble/Content")
                : nullptr;
        auto* text = label ? label->getComponentInChildren<ui::Text>(true) : nullptr;
        return text ? text->text : "";
    }
    static nlohmann::json message(const std::string& member, const std::string& content) {
        return {{"memberId", member}, {"createDate", "2026-03-05 09:07:03"}, {"content", content}};
    }
};

TEST_F(FeedbackChatTest, MessagesOfThisDeviceOrMemberAreTheUsersOwn) {
    const std::string id = storeLogin("open-1", true);
    // Five senders cover the cases: the device code alone, the code inside a longer text, the
    // member's id, a stranger and an empty sender. The first three are the user's own.
    backend.setResult(
        kListPath,
        nlohmann::json::array(
            {message("device*-*guid", "第一条"), message("x-device*-*guid-y", "在更长的文字里"),
             message(id, "会员的"), message("support", "客服的回复"), message("", "没有编号")}));
    ASSERT_TRUE(openChat());
    EXPECT_EQ(childNames(kList),
              (std::vector<std::string>{"UserItem(Clone)", "UserItem(Clone)", "UserItem(Clone)",
                                        "MelvoraItem(Clone)", "MelvoraItem(Clone)"}));
    EXPECT_EQ(bubbleText(3, "Content"), "客服的回复");
    EXPECT_EQ(bubbleText(3, "Time"), "2026-03-05 09:07:03");
    // The box stays hidden when the list request succeeds; the logged-out test below sees it shown
    // after a failure.
    EXPECT_FALSE(driver.active(std::string(kChat) + "HandleTextBox"));
    shoot("chat");

    // Without a machine code only the member's own id counts: an empty code is found in
    // every text.
    auto* chat = popup("MessagePopup")->getComponent<MessagePopupController>();
    chat->machineCode = "";
    EXPECT_FALSE(chat->IsOwn("support"));
    EXPECT_TRUE(chat->IsOwn(id));
}

TEST_F(FeedbackChatTest, TagsInAMessageAreShownAsText) {
    storeLogin("open-1", true);
    const std::string hostile = "<color=#ff0000>红字</color><size=300>大</size>";
    backend.setResult(kListPath, nlohmann::json::array({message("support", hostile)}));
    ASSERT_TRUE(openChat());
    EXPECT_EQ(bubbleText(0, "Content"), hostile);
    // The label's string could match even if the tags were obeyed. A colour tag taken as markup
    // would leave red pixels, so the drawn frame is checked as well.
    EXPECT_EQ(redPixels(), 0);
    shoot("chat-hostile");
}

TEST_F(FeedbackChatTest, ASentMessageShowsWithTheAutomaticAnswerAndIsSentOnce) {
    storeLogin("open-1", true);
    ASSERT_TRUE(openChat());
    EXPECT_TRUE(input()->interactable);
    EXPECT_EQ(input()->text(), "");
    // Holds back the answer to the first request, so that the second press surely falls in the
    // time when it is still open.
    backend.inject(Fault::Stall, kAddPath);
    ASSERT_TRUE(send("  你好，请问怎么升级？  "));
    // A second press while the first is unanswered sends nothing.
    ASSERT_TRUE(driver.click(MessagePopupController::kSendButton));
    // Waits until the request has reached the backend; releasing earlier could find nothing to
    // release.
    ASSERT_TRUE(waitFor([&] { return backend.stalledCount() == 1; }));
    backend.releaseStalled();
    settle();
    ASSERT_EQ(received(kAddPath), 1u);
    // The spaces around the text are cut off before sending, and the bubble shows the same trimmed
    // text.
    EXPECT_EQ(backend.received(kAddPath)[0].field("content"), "你好，请问怎么升级？");
    EXPECT_EQ(backend.received(kAddPath)[0].field("memberId"), "device*-*guid");
    EXPECT_EQ(input()->text(), "");
    EXPECT_EQ(childNames(kList),
              (std::vector<std::string>{"UserItem(Clone)", "MelvoraItem(Clone)"}));
    EXPECT_EQ(bubbleText(0, "Content"), "你好，请问怎么升级？");
    EXPECT_EQ(bubbleText(1, "Content"), MessagePopupController::kAutoAnswer);
    // A full date and time such as "2026-03-05 09:07:03" has 19 characters. Only the length is
    // compared, because the time of sending varies.
    EXPECT_EQ(bubbleText(0, "Time").size(), 19u);
    shoot("chat-sent");

    // Only spaces send nothing; a refused message stays in the field.
    ASSERT_TRUE(send("   "));
    settle();
    EXPECT_EQ(received(kAddPath), 1u);
    // A refused request still counts as received, so the count rises to 2 while the list keeps its
    // two bubbles. The text stays so that the user can send it again.
    backend.inject(Fault::Refuse, kAddPath);
    ASSERT_TRUE(send("第二条"));
    settle();
    EXPECT_EQ(received(kAddPath), 2u);
    EXPECT_EQ(input()->text(), "第二条");
    EXPECT_EQ(childNames(kList).size(), 2u);
}

TEST_F(FeedbackChatTest, ALongListEndsAtTheBottomOfTheView) {
    storeLogin("open-1", true);
    nlohmann::json many = nlohmann::json::array();
    for (int i = 0; i < 12; ++i) {
        many.push_back(
            message(i % 2 ? "support" : "device*-*guid", "第" + std::to_string(i) + "条"));
    }
    // Twelve messages, alternating between the user and the other side, to make the content taller
    // than its viewport.
    backend.setResult(kListPath, many);
    ASSERT_TRUE(openChat());
    engine::Transform& list = driver.object(kList)->transform();
    // The part of the content that does not fit. Moving the list up by exactly this amount brings
    // its last row to the viewport's lower edge.
    const float overflow = list.rectSize().y - list.parent()->rectSize().y;
    // If everything fitted, the position check below would say nothing about scrolling.
    ASSERT_GT(overflow, 0);
    EXPECT_FLOAT_EQ(list.anchoredPosition().y, overflow);
}

TEST_F(FeedbackChatTest, LoggedOutTheFieldIsReadOnlyAndAFailedListSaysSo) {
    // Without a login the chat uses its own addresses ending in "NoLogin", so the fault has to be
    // set on that one.
    backend.inject(Fault::HttpError, "/mvapi/mvFeedback/listNoLogin");
    ASSERT_TRUE(openChat());
    EXPECT_FALSE(input()->interactable);
    EXPECT_EQ(input()->text(), MessagePopupController::kLoginFirst);
    const auto& color =
        driver.object(MessagePopupController::kSendButton)->getComponent<ui::Image>()->color;
    EXPECT_NEAR(color.r, 0.1f, 1e-4);
    EXPECT_NEAR(color.a, 0.5f, 1e-4);
    EXPECT_TRUE(driver.active(std::string(kChat) + "HandleTextBox"));
    // The field now holds the request to log in, which must not go out as a message when the
    // button is pressed.
    ASSERT_TRUE(driver.click(MessagePopupController::kSendButton));
    settle();
    EXPECT_EQ(received("/mvapi/mvFeedback/addNoLogin"), 0u);
    shoot("chat-logged-out");
}

class NoticeTest : public ShellPopupFixture {
  protected:
    // The content has plain spaces on purpose; the list test expects them to be shown as no-break
    // spaces.
    static nlohmann::json notice(int id, const std::string& title) {
        return {{"id", std::to_string(id)},
                {"title", title},
                {"content", "第一行 和 空格"},
                {"createDate", "2026-02-01 10:00:00"}};
    }
    // Zero at rest and negative once the strip has moved to the left.
    float stripX() { return driver.object(kStrip)->transform().anchoredPosition().x; }
};

TEST_F(NoticeTest, TitlesThatFitStandStillAndAreKept) {
    ASSERT_TRUE(bootHome());
    settle();
    EXPECT_EQ(childNames(kStrip).size(), 2u);
    EXPECT_EQ(driver.text(std::string(kStrip) + "/NoticeItem(Clone)/Title Text"), "欢迎");
    // The titles are also written to the cache, which the second half of the test relies on.
    ASSERT_EQ(CacheDataNotice::Instance().getNoticeBeanList().size(), 2u);
    driver.seconds(1);
    driver.frames(30);
    EXPECT_EQ(stripX(), 0);

    // A failed request shows the saved notices.
    backend.inject(Fault::HttpError, kNoticePath);
    // The second boot gets an error from the server, so the two notices it shows can only come
    // from the cache filled by the first.
    ASSERT_TRUE(bootHome());
    settle();
    EXPECT_EQ(childNames(kStrip).size(), 2u);
    shoot("home-notices");
}

TEST_F(NoticeTest, ALongStripMovesToItsEndPausesAndStartsAgain) {
    nlohmann::json notices = nlohmann::json::array();
    for (int i = 1; i <= 6; ++i) {
        notices.push_back(notice(i, "第" + std::to_string(i) + "条很长很长的公告标题"));
    }
    backend.setResult(kNoticePath, notices);
    ASSERT_TRUE(bootHome());
    settle();
    ASSERT_EQ(childNames(kStrip).size(), 6u);
    driver.seconds(0.6f);
    auto* ticker = driver.object("Canvas/NoticeBar")->getComponent<NoticeController>();
    // Leaves room for the ten measured steps, so that the strip does not reach its end while they
    // are counted.
    ASSERT_GT(ticker->moveXWidth, 100);
    const float before = stripX();
    driver.frames(10);
    EXPECT_FLOAT_EQ(stripX(), before - 10 * NoticeController::kStep);
    // To the end, where it waits 3 s.
    int frames = 0;
    // The timer turns positive when the strip reaches its end and the pause begins. The limit of
    // 5000 frames keeps a strip that never gets there from hanging the test.
    while (ticker->timer <= 0 && frames < 5000) {
        driver.frames(1);
        ++frames;
    }
    // Whole steps need not land exactly on the width, so the strip may stand slightly past it.
    EXPECT_GE(std::abs(stripX()), ticker->moveXWidth);
    const float end = stripX();
    // Just short of the 3 s pause: the strip must not have moved yet. The loop below then allows
    // 60 frames for the pause to run out.
    driver.seconds(2.8f);
    EXPECT_EQ(stripX(), end);
    int waited = 0;
    while (stripX() == end && waited < 60) {
        driver.frames(1);
        ++waited;
    }
    EXPECT_LT(waited, 60);
    // It jumps back to the start in one frame and takes its first new step in the next.
    EXPECT_EQ(stripX(), 0);
    driver.frames(1);
    EXPECT_EQ(stripX(), -NoticeController::kStep);
}

TEST_F(NoticeTest, TheListShowsEverySavedNotice) {
    backend.setResult(kNoticePath, nlohmann::json::array({notice(1, "新曲目"), notice(2, "维护")}));
    ASSERT_TRUE(openFromHome("NoticeBar", "NoticePopup"));
    const std::string list = "Canvas/NoticePopup(Clone)/Window/Panel/Scroll View/Viewport/Content";
    ASSERT_EQ(childNames(list).size(), 2u);
    engine::Transform* first = driver.object(list)->transform().child(0);
    EXPECT_EQ(driver.text(first->gameObject().path() + "/Title Text"), "新曲目");
    EXPECT_EQ(driver.text(first->gameObject().path() + "/Time Text"), "2026-02-01 10:00:00");
    // A no-break space gives the text no place to wrap, so the words stay together as they were
    // written.
    EXPECT_EQ(driver.text(first->gameObject().path() + "/Content Text"),
              "第一行\u00A0和\u00A0空格");
    shoot("notices");
}

class QuestionnaireTest : public HomeSceneFixture {
  protected:
    static constexpr const char* kCard = "Canvas/InformationCollectPopup(Clone)/Window/Panel/";
    // Takes the number in the toggle's name, counted from 1. It switches the toggle directly,
    // without a click.
    void choose(int toggle) {
        driver.object(std::string(kCard) + "toggle" + std::to_string(toggle))
            ->getComponent<ui::Toggle>()
            ->setIsOn(true);
    }
};

TEST_F(QuestionnaireTest, AllThreeAnswersAreSentOnceAndAMissingOneIsAskedFor) {
    ASSERT_TRUE(bootHome());
    // The questionnaire opens by itself some time after the home scene; nothing is clicked for it.
    driver.seconds(1.5f);
    ASSERT_NE(popup("InformationCollectPopup"), nullptr);
    shoot("questionnaire");
    // Toggle 2 answers the first question and toggle 8 the second. The third is left open, so
    // confirming shows a message and sends nothing.
    choose(2);
    choose(8);
    ASSERT_TRUE(driver.click(std::string(kCard) + "ConfirmButton"));
    driver.seconds(0.6f);
    EXPECT_EQ(driver.text("Canvas/InformationCollectPopup(Clone)/MessagePopup(Clone)/Window/Panel/"
                          "Content"),
              InformationCollectController::kAnswerEach);
    shoot("questionnaire-missing");
    settle();
    EXPECT_EQ(received("/mvapi/informationCollect/addMessage"), 0u);
    ASSERT_TRUE(driver.click(
        "Canvas/InformationCollectPopup(Clone)/MessagePopup(Clone)/Window/Panel/YesButton"));
    driver.seconds(0.6f);

    choose(9);
    // Two presses in a row must still give one request per question.
    ASSERT_TRUE(driver.click(std::string(kCard) + "ConfirmButton"));
    ASSERT_TRUE(driver.click(std::string(kCard) + "ConfirmButton"));
    settle();
    // Keyed by question, the map would hide a request sent twice, so the number of requests is
    // checked too. A missing field becomes an empty key or value and fails the comparison.
    std::map<std::string, std::string> answers;
    for (const auto& request : backend.received("/mvapi/informationCollect/addMessage")) {
        answers[request.field("questionId").value_or("")] = request.field("chooseId").value_or("");
    }
    EXPECT_EQ(received("/mvapi/informationCollect/addMessage"), 3u);
    // The answer sent is 20 plus the toggle's number: toggle 2 gives 22, toggle 8 gives 28, toggle
    // 9 gives 29.
    EXPECT_EQ(answers, (std::map<std::string, std::string>{{"1", "22"}, {"2", "28"}, {"3", "29"}}));
    EXPECT_EQ(CacheDataOther::Instance().getCacheInt(
                  CacheDataOther::MODEL_STRING_OTHER_INFORMATION_COLLECT_TIMES),
              1);
    driver.seconds(1);
    EXPECT_EQ(popup("InformationCollectPopup"), nullptr);
}

TEST_F(QuestionnaireTest, TheHighestToggleOnInAQuestionIsItsAnswer) {
    ASSERT_TRUE(bootHome());
    driver.seconds(1.5f);
    auto* form = popup("InformationCollectPopup")->getComponent<InformationCollectController>();
    // Zero stands for a question without an answer. Questions count from 0 here, whereas the
    // requests number them from 1.
    EXPECT_EQ(form->Answer(0), 0);
    choose(1);
    EXPECT_EQ(form->Answer(0), 21);
    // The group lets one on at a time; without it the higher one wins.
    form->toggles[0].lock()->group = nullptr;
    // The list counts from 0: toggles[0] is toggle1 and toggles[2] is toggle3. Both must leave the
    // group, or switching on the second would switch off the first.
    form->toggles[2].lock()->group = nullptr;
    form->toggles[0].lock()->setIsOn(true);
    form->toggles[2].lock()->setIsOn(true);
    EXPECT_EQ(form->Answer(0), 23);
    choose(12);
    EXPECT_EQ(form->Answer(2), 32);
}

// The home scene with the desktop's opener replaced by a script that writes down the arguments
// it was given.
class PrivacyLinkTest : public ShellPopupFixture {
  protected:
    static constexpr const char* kLink = "Canvas/PrivacyButton";

    PrivacyLinkTest() { useOpener(&opener); }
    // Has to be called before the boot that should use it. The pointer is kept, not the object, so
    // the opener must live as long as the scene. A later call replaces the opener of an earlier
    // one.
    void useOpener(device::UrlOpener* used) {
        addServices([used](platform::Services& table) { table.urlOpener = used; });
    }

    // Declared before the opener, which takes the script's path from it while being constructed.
    FakeOpener fake{folder};
    device::UrlOpener opener{fake.program().string()};
};

TEST_F(PrivacyLinkTest, TheLinkHandsThePolicysAddressToTheBrowserAsItsOneArgument) {
    ASSERT_TRUE(bootHome());
    settle();
    ASSERT_TRUE(driver.click(kLink));
    // The script writes the number of arguments and then each on its own line. The leading 1 shows
    // that the address arrived whole and was not split.
    EXPECT_EQ(fake.arguments(), std::string("1\n") + PrivacyStatement::kSharePrivacyUrl + "\n");
    EXPECT_TRUE(device::UrlOpener::allowed(PrivacyStatement::kSharePrivacyUrl));
    shoot("home-privacy-link");

    // Drawn over nothing else of the scene, inside the window.
    engine::GameObject& link = *driver.object(kLink);
    const engine::Rect r = ui::Canvas::screenRect(link);
    EXPECT_GE(r.x, 0);
    EXPECT_LE(r.xMax(), 540);
    // With the link hidden, whatever is drawn in its rectangle belongs to the rest of the scene.
    link.setActive(false);
    const render::Frame without = frame();
    // The rectangle's y counts up from the bottom of the 960 high window and the frame's rows
    // count down from the top, hence 960 - y. The sample is taken two pixels inside the lower left
    // corner and serves as the background colour.
    const render::Color plain =
        without.at(static_cast<int>(r.x) + 2, 960 - static_cast<int>(r.y) - 2);
    int ink = 0;
    // Stays a pixel inside the edges: a rectangle from y = 100 to 140 gives rows 821 to 858.
    for (int y = 960 - static_cast<int>(r.yMax()) + 1; y < 960 - static_cast<int>(r.y) - 1; ++y) {
        for (int x = static_cast<int>(r.x) + 1; x < static_cast<int>(r.xMax()) - 1; ++x) {
            const render::Color c = without.at(x, y);
            // The comparison is made on the whole sum, so each pixel adds 0 or 1. Differences of
            // up to 12 over the three channels are let pass.
            ink += std::abs(c.r - plain.r) + std::abs(c.g - plain.g) + std::abs(c.b - plain.b) > 12;
        }
    }
    EXPECT_EQ(ink, 0) << "the link covers something of the home scene";
}

TEST_F(PrivacyLinkTest, AnOpenerThatCannotStartOrNoneOnlyLeavesALine) {
    device::UrlOpener missing{(folder / "no-such-opener").string()};
    // The cast gives both list entries the same type; a bare nullptr would not compile here.
    for (device::UrlOpener* used : {&missing, static_cast<device::UrlOpener*>(nullptr)}) {
        // Without this the second round could pass on the line logged by the first.
        platform::Log::clear();
        useOpener(used);
        ASSERT_TRUE(bootHome());
        settle();
        ASSERT_TRUE(driver.click(kLink));
        driver.frames(2);
        EXPECT_TRUE(logged("cannot open the privacy policy"));
    }
    // The script set up by the constructor must stay unused, which shows that both replacements
    // took effect.
    EXPECT_FALSE(fake.ran());
}

}  // namespace
