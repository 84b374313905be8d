#pragma once

#include "score/UIKeyController.h"

// The key picker of the Song mode: the key a song is transposed into, saved under the Song
// mode's own mode-and-key text.
class UIKeySongImpl : public UIKeyController {
  public:
    std::string getKeyButtonText(const std::string& key, const std::string& key_SH,
                                 const std::string& key_scale, const std::string& mode) override;
    void keyButtonClick(const std::string& key, const std::string& key_SH,
                        const std::string& key_scale, const std::string& mode) override;
    std::string currentModeAndKey() override;
};
