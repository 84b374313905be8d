/*
 * Fills the ranking share card and records what the member shares. start picks the box for the
 * login state and, when logged in, requests the totals that totalsCallBack writes to the card and
 * appends to shareLogBean. The same bean collects the member id, whether the content is showing
 * and the kind of share, so these must be set before submitLog copies and sends it.
 */
#include "shell/RankingShareController.h"

#include "foundation/CacheData/CacheDataUser.h"
#include "foundation/Http/RankingHttp.h"
#include "foundation/Http/ShareLogHttp.h"
#include "foundation/Http/WireText.h"
#include "foundation/Util/StatlyManager.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/AvatarImage.h"
#include "shell/PopupLayout.h"
#include "shell/ReplyFields.h"
#include "shell/ShareCardText.h"

namespace {

void Show(engine::GameObject* object, bool on) {
    // Callers pass the result of Ref::get directly, so an object that is not there is simply
    // skipped.
    if (object != nullptr) {
        object->setActive(on);
    }
}

void SetSprite(engine::GameObject& button, const char* child,
               const std::shared_ptr<const render::Sprite>& sprite) {
    engine::Transform* found = button.transform().find(child);
    ui::Image* image = found ? found->gameObject().getComponent<ui::Image>() : nullptr;
    // Without a sprite the image keeps the one it has, so an unset setting does not blank the
    // button.
    if (image != nullptr && sprite) {
        image->sprite = sprite;
    }
}

}  // namespace

void RankingShareController::copySettingsFrom(const engine::Component& prototype) {
    // The cast is unchecked, so the prototype must be of this class. The sprites are shared with
    // it through shared_ptr; the object references are not copied.
    const auto& p = static_cast<const RankingShareController&>(prototype);
    showButtonImage = p.showButtonImage;
    noShowButtonImage = p.noShowButtonImage;
    showImage = p.showImage;
    noShowImage = p.noShowImage;
}

void RankingShareController::start() {
    StatlyManager::Event("ranking", "打开分享");
    const CacheDataUser& user = CacheDataUser::Instance();
    if (user.isLogin()) {
        shareLogBean.MemberId(user.getId());
        Show(noLoginBox.get(), false);
        Show(contentBox.get(), true);
        if (auto name = nickNameText.lock()) {
            if (auto* label = name->getComponentInChildren<ui::Text>(true)) {
                // Switched off before the text is set, so tags in a nickname show as plain
                // characters.
                label->richText = false;
                label->setText(user.getNickName());
            }
        }
        AvatarImage::Load(*this, headImage, user.getHeadImgUrl());
        RankingHttp::Instance().rankingShardContent(
            [self = handle<RankingShareController>()](bool ok, const std::string& text) {
                RankingShareController* live = self.get();
                // The popup may have closed before the reply came, in which case the reply is
                // dropped.
                if (live != nullptr) {
                    live->totalsCallBack(ok, text);
                }
            });
    } else {
        shareLogBean.MemberId(std::string());
        Show(contentBox.get(), false);
        Show(noLoginBox.get(), true);
    }
    shareLogBean.OpenContentBool(1);
}

// A reply whose figures are not numbers leaves the card as it was.
void RankingShareController::totalsCallBack(bool ok, const std::string& body) {
    const auto result = ok ? ReplyFields::Result(body) : std::nullopt;
    if (!result) {
        return;
    }
    const auto maxNumber = ReplyFields::Integer(*result, "maxNumber");
    const auto outnumber = ReplyFields::Decimal(*result, "outnumber");
    const auto sumUseTime = ReplyFields::Integer(*result, "sumUseTime");
    const auto studyNumber = ReplyFields::Integer(*result, "studyNumber");
    // The four figures stand or fall together: one missing, unreadable or negative count leaves
    // both lines and the log text untouched, so the card cannot mix new and old figures.
    if (!maxNumber || !outnumber || !sumUseTime || !studyNumber || *maxNumber < 0 ||
        *sumUseTime < 0 || *studyNumber < 0) {
        return;
    }
    const std::string rank = ShareCardText::RankLine(*maxNumber, WireText::Float(*outnumber));
    const std::string practice = ShareCardText::PracticeLine(*sumUseTime, *studyNumber);
    PopupLayout::SetText(rankingOfChinaText, rank);
    PopupLayout::SetText(useTimeText, practice);
    // Appends to what the bean already holds: content "A" becomes "A | rank line | practice line".
    // A second successful reply would append its lines again.
    shareLogBean.Content(shareLogBean.Content().value_or("") + " | " + rank + " | " + practice);
}

engine::GameObject* RankingShareController::shownBox() const {
    // The login state is read at each call, so the toggle acts on the box that belongs to the
    // current state.
    return CacheDataUser::Instance().isLogin() ? contentBox.get() : noLoginBox.get();
}

void RankingShareController::showQRContentButtonClick() {
    // Flipped first, so the branches below act on the new state. It starts as true, which makes
    // the first click hide the content and show the QR code.
    isShowContent = !isShowContent;
    if (!isShowContent) {
        StatlyManager::Event("ranking", "不显示分享内容");
        // The log marks hidden content as 2 and shown content as 1, the value start sets.
        shareLogBean.OpenContentBool(2);
        Show(shownBox(), false);
        Show(qrContentBox.get(), true);
        // The label names what the next click will do, not the present state: with the content
        // hidden it offers 显示内容.
        setButtonLook(kShowContent, noShowButtonImage, noShowImage);
    } else {
        StatlyManager::Event("ranking", "显示分享内容");
        shareLogBean.OpenContentBool(1);
        Show(shownBox(), true);
        Show(qrContentBox.get(), false);
        setButtonLook(kHideContent, showButtonImage, showImage);
    }
}

void RankingShareController::setButtonLook(const char* label,
                                           const std::shared_ptr<const render::Sprite>& button,
                                           const std::shared_ptr<const render::Sprite>& image) {
    engine::GameObject* o = showQRContentButton.get();
    if (o == nullptr) {
        return;
    }
    // The text and the two images are looked up separately, so a missing child does not stop the
    // others from changing.
    if (engine::Transform* text = o->transform().find("Text")) {
        if (auto* t = text->gameObject().getComponent<ui::Text>()) {
            t->setText(label);
        }
    }
    SetSprite(*o, "Button", button);
    SetSprite(*o, "Image", image);
}

void RankingShareController::ShareMoments() {
    StatlyManager::Event("ranking", "点击分享朋友圈");
    // Set before submitLog, which copies the bean as it stands; moments are logged as 1 and
    // friends as 2.
    shareLogBean.ShareType(1);
    submitLog();
}

void RankingShareController::ShareFriend() {
    StatlyManager::Event("ranking", "点击分享给朋友");
    shareLogBean.ShareType(2);
    submitLog();
}

void RankingShareController::submitLog() {
    // Tags are stripped from a copy, so the bean keeps its full text for a later share.
    ShareLogBean log = shareLogBean;
    log.Content(ShareCardText::WithoutTags(shareLogBean.Content().value_or("")));
    // The result is ignored, so a log entry that fails to send has no effect on the card.
    ShareLogHttp::Instance().add(log, [](bool, const std::string&) {});
}
