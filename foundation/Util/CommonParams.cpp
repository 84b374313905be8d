#include "foundation/Util/CommonParams.h"

#include <algorithm>

#include "foundation/CacheData/CacheUserParameter.h"

void CommonParams::ClearXmlText() {
    xmlText.clear();
}

const CommonParams::FingeringTable CommonParams::fingerNumberIonian{{
    {"C", "0", "504032010302|104032010302"},  {"C", "1", "102031020304|102031020304"},
    {"D$", "0", "130201403020|130201403020"}, {"D$", "1", "120301203040|120301203040"},
    {"D", "0", "025040320103|021040320103"},  {"D", "1", "041020310203|041020310203"},
    {"E$", "0", "201302014030|201302014030"}, {"E$", "1", "102201023040|102301023040"},
    {"E", "0", "030250403201|030210403201"},  {"E", "1", "030410203102|030410203102"},
    {"F", "0", "103025040320|103021040320"},  {"F", "1", "102031020340|102031020340"},
    {"G$", "0", "030201403021|030201403021"}, {"G$", "1", "020301203041|020301203041"},
    {"G", "0", "201030250403|201030210403"},  {"G", "1", "102030410203|102030410203"},
    {"A$", "0", "140302013020|140302013020"}, {"A$", "1", "120301022030|120301023040"},
    {"A", "0", "032010302504|032010302104"},  {"A", "1", "031020304102|031020304102"},
    {"B$", "0", "201403020130|201403020130"}, {"B$", "1", "102301020320|102301020340"},
    {"B", "0", "030210403024|030210403021"},  {"B", "1", "020310203041|020310203041"},
}};

const CommonParams::FingeringTable& CommonParams::GetFingeringCodeByMode(
    std::string_view /*mode*/) const {
    return fingerNumberIonian;
}

std::string_view CommonParams::GetFingerCode(const FingeringTable& table, int hand,
                                             std::string_view key) const {
    const std::string handText = std::to_string(hand);
    for (const auto& row : table) {
        if (row.key == key && row.hand == handText) {
            return row.code;
        }
    }
    return table[1].code;
}

std::string CommonParams::GetFingerNumber(std::optional<std::string_view> fingerCode, int hand,
                                          std::string_view note, bool isHead) const {
    if (!fingerCode) {
        // The key is the second '|'-field of the mode-and-key string.
        const std::string modeAndKey = CacheUserParameter::Instance().GetCurrentModeAndKey();
        std::string_view key = modeAndKey;
        const size_t first = key.find('|');
        key = first == std::string_view::npos ? std::string_view{} : key.substr(first + 1);
        key = key.substr(0, key.find('|'));
        fingerCode = GetFingerCode(GetFingeringCodeByMode("01"), hand, key);
    }
    const size_t bar = fingerCode->find('|');
    const std::string_view group = isHead                          ? fingerCode->substr(0, bar)
                                   : bar == std::string_view::npos ? std::string_view{}
                                                                   : fingerCode->substr(bar + 1);
    const auto it = std::find(PITCH_NAME_WHITE_BLACK.begin(), PITCH_NAME_WHITE_BLACK.end(), note);
    if (it == PITCH_NAME_WHITE_BLACK.end()) {
        return "";
    }
    const size_t index = static_cast<size_t>(it - PITCH_NAME_WHITE_BLACK.begin());
    if (index >= group.size() || group[index] == '0') {
        return "";
    }
    return std::string(1, group[index]);
}
