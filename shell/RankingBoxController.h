#pragma once

#include <nlohmann/json.hpp>

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "shell/RankingModes.h"

// The small box in a mode's scene with the member's current places in the mode's two
// rankings and how far each rose since the places were last fetched.
class RankingBoxController : public engine::Component {
  public:
    static constexpr const char* kNoChange = "无变化";
    static constexpr const char* kNotRanked = "未上榜";

    engine::Ref<engine::GameObject> noLoginText, rankingText, hardWorkingText;
    engine::Ref<engine::GameObject> rankingValue, rankingValue2, hardWorkingValue,
        hardWorkingValue2;
    moduleName moduleNameValue = moduleName::single;

    // The reply to the member's own places in `mode`, handed to setRankingBoxValue when it is
    // a success.
    void mySelfCallBack(const RankingMode& mode, bool ok, const std::string& text);
    // Shows the places of a reply and keeps them as the new cached places. A malformed reply
    // changes nothing.
    void setRankingBoxValue(const nlohmann::json& result, const std::string& rankingKey,
                            const std::string& hardWorkingKey);

    void copySettingsFrom(const engine::Component& prototype) override;

  protected:
    void start() override;

  private:
    struct Place {
        std::string change = kNoChange;
        std::string rank = kNotRanked;
    };
    // The texts of a list's first row against the cached place under `key`, which it
    // replaces.
    static Place update(const std::optional<RankingBean>& now, const std::string& key);
};
