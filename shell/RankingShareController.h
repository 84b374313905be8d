#pragma once

#include <memory>
#include <string>

#include "foundation/Bean/ShareLogBean.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/render/Sprite.h"

// The ranking share card: the member's nationwide place and practice totals (or the
// logged-out box), which a button swaps for a QR code box, and the share log sent with each
// share. The screenshot and the share itself are ShareUtil's, on the same popup.
class RankingShareController : public engine::Component {
  public:
    static constexpr const char* kHideContent = "不显示内容";
    static constexpr const char* kShowContent = "显示内容";

    engine::Ref<engine::GameObject> contentBox, noLoginBox, qrContentBox;
    engine::Ref<engine::GameObject> rankingOfChinaText, useTimeText;
    // The member's nickname on the card, shown as written.
    engine::Ref<engine::GameObject> nickNameText;
    // The show/hide button, with its children "Text", "Button" and "Image".
    engine::Ref<engine::GameObject> showQRContentButton;
    engine::Ref<engine::GameObject> headImage;
    std::shared_ptr<const render::Sprite> showButtonImage, noShowButtonImage, showImage,
        noShowImage;
    ShareLogBean shareLogBean;
    bool isShowContent = true;

    void showQRContentButtonClick();
    void ShareMoments();
    void ShareFriend();

    // The reply to the member's nationwide place and practice totals, shown on the card.
    void totalsCallBack(bool ok, const std::string& body);

    void copySettingsFrom(const engine::Component& prototype) override;

  protected:
    void start() override;

  private:
    void submitLog();
    void setButtonLook(const char* label, const std::shared_ptr<const render::Sprite>& button,
                       const std::shared_ptr<const render::Sprite>& image);
    engine::GameObject* shownBox() const;
};
