/*
 * Looks up piano fingerings and compares or formats note names. GetFingerNumber is the longest
 * path: it takes a given code or finds one through GetFingerCode from the saved key, picks one of
 * the code's two digit groups with field, and reads the digit at the note's position among the
 * twelve pitch classes.
 */
#include "foundation/Util/CommonParams.h"

#include <algorithm>

#include "foundation/CacheData/CacheUserParameter.h"

namespace {

// Rows come in pairs per key, left hand first. GetFingerCode falls back to row 1 by position, so
// C's right-hand row must stay second. Flats are written with '$', so a key spelled "F#" matches
// no row.
constexpr CommonParams::FingeringTable kIonian{{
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

constexpr std::array<std::array<std::string_view, 2>, 5> kEnharmonic{
    {{"C#", "D$"}, {"D#", "E$"}, {"F#", "G$"}, {"G#", "A$"}, {"A#", "B$"}}};

// Field `index` of a '|'-separated text, or "" when it has fewer fields.
std::string_view field(std::string_view text, int index) {
    for (int i = 0; i < index; ++i) {
        const size_t bar = text.find('|');
        if (bar == std::string_view::npos)
            return {};
        text.remove_prefix(bar + 1);
    }
    // In the last field find gives npos, and substr then takes all that is left.
    return text.substr(0, text.find('|'));
}

}  // namespace

void CommonParams::ClearXmlText() {
    xmlText.clear();
}

const CommonParams::FingeringTable& CommonParams::fingerNumberIonian() {
    return kIonian;
}

const CommonParams::FingeringTable& CommonParams::GetFingeringCodeByMode(std::string_view) {
    return kIonian;
}

std::string CommonParams::GetFingerCode(const FingeringTable& table, int hand,
                                        std::string_view key) {
    const std::string handText = std::to_string(hand);
    for (const auto& row : table)
        if (row[0] == key && row[1] == handText)
            return std::string(row[2]);
    return std::string(table[1][2]);
}

std::string CommonParams::GetFingerNumber(const std::optional<std::string>& fingerCode, int hand,
                                          std::string_view note, bool isHead) {
    std::string code;
    if (fingerCode) {
        code = *fingerCode;
    } else {
        // The key is the second '|'-separated field of the saved text; when that is missing, field
        // gives "" and the lookup ends at the C right-hand code.
        const std::string modeKey = CacheUserParameter::Instance().GetCurrentModeAndKey();
        code = GetFingerCode(GetFingeringCodeByMode("01"), hand, field(modeKey, 1));
    }
    const std::string_view group = field(code, isHead ? 0 : 1);
    // For "D" in the code "025040320103|021040320103" the index is 2, so the finger is 5 in the
    // first group and 1 in the second.
    const auto found =
        std::find(PITCH_NAME_WHITE_BLACK.begin(), PITCH_NAME_WHITE_BLACK.end(), note);
    const auto index = static_cast<size_t>(found - PITCH_NAME_WHITE_BLACK.begin());
    // The size test makes a missing or short group count as no finger instead of being read past
    // its end.
    if (found == PITCH_NAME_WHITE_BLACK.end() || index >= group.size() || group[index] == '0')
        return "";
    return std::string(1, group[index]);
}

std::string CommonParams::KeyToDisplay(std::string_view key) {
    if (key.size() == 1)
        return std::string(key);
    if (key.size() != 2)
        return "C";
    const char accidental = key[1] == '$' ? 'b' : key[1];
    return std::string{accidental, key[0]};
}

// White keys have no row, so "C" against "C" gives false, while "C#" against itself gives true.
// Names must come without an octave number to match.
bool CommonParams::IsSameNote(std::string_view noteA, std::string_view noteB) {
    return std::any_of(kEnharmonic.begin(), kEnharmonic.end(), [&](const auto& row) {
        const auto in = [&](std::string_view n) { return n == row[0] || n == row[1]; };
        return in(noteA) && in(noteB);
    });
}
