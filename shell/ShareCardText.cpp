/*
 * Builds the card's lines as rich text, with the figures wrapped in size and colour tags by Big(),
 * and strips such tags again for plain text. PracticeLine() turns seconds into minutes and leaves
 * longer times to Hours().
 */
#include "shell/ShareCardText.h"

namespace {

std::string Big(const char* colour, const std::string& value) {
    return std::string("<size=86><color='") + colour + "'>" + value + "</color></size>";
}

}  // namespace

std::string ShareCardText::RankLine(int maxNumber, const std::string& outnumber) {
    std::string line =
        maxNumber == 0 ? "未上榜" : "全国第" + Big("#FD4087", std::to_string(maxNumber)) + "位";
    return line + "  超过 " + Big("#FD4087", outnumber + "%") + "的人";
}

std::string ShareCardText::PracticeLine(int sumUseTime, int studyNumber) {
    const int minutes = sumUseTime / 60;
    // The time is in seconds: 59999 gives 999 minutes, while 60000 gives 1000 minutes and so
    // "16.7" hours.
    const std::string practice = sumUseTime > 59999
                                     ? "练习" + Big("#61C6e1", Hours(minutes)) + "小时"
                                     : "练习" + Big("#61C6e1", std::to_string(minutes)) + "分钟";
    return practice + "  学习" + Big("#fbb884", std::to_string(studyNumber)) + "个音符";
}

std::string ShareCardText::Hours(int minutes) {
    // Tenths of an hour are minutes / 6, rounded with halves to even.
    int tenths = minutes / 6;
    const int rest = minutes % 6;
    // A rest of 3 is an exact half. 1005 minutes are 167 tenths and a half, and the odd 167 goes
    // up to "16.8"; 1011 are 168 and a half, and the even 168 stays.
    if (rest > 3 || (rest == 3 && tenths % 2 == 1)) {
        ++tenths;
    }
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0) {
        text += "." + std::to_string(tenths % 10);
    }
    return text;
}

std::string ShareCardText::WithoutTags(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i + 1);
            // "<[^>]+>": at least one character inside, up to the first ">".
            if (close != std::string::npos && close > i + 1) {
                // The loop's own increment then steps past the ">". An unclosed "<" or an empty
                // "<>" is copied as text.
                i = close;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}
