#pragma once

#include "platform/engine/Component.h"

// The link to the privacy policy of the share and sign-in service: the page opens in the
// desktop's browser.
class PrivacyStatement : public engine::Component {
  public:
    // Where the service keeps its privacy policy, a setting of the build.
    static constexpr const char* kSharePrivacyUrl = "https://www.melvora.example/privacy/share";

    void sharoHrefClick();
};
