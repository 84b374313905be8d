#pragma once

#include <string>

// The share card's two lines, from the figures of the totals reply, and the plain text the
// share log gets of them.
class ShareCardText {
  public:
    // "全国第N位" (or "未上榜" for a place of 0), then the share of members outranked.
    static std::string RankLine(int maxNumber, const std::string& outnumber);
    // Minutes of practice, or hours from 1000 minutes on, then the notes studied.
    static std::string PracticeLine(int sumUseTime, int studyNumber);
    // Whole minutes as hours, to one decimal with halves to even, without trailing zeros
    // (1000 gives "16.7", 1200 "20").
    static std::string Hours(int minutes);
    // The text with every tag ("<...>") removed.
    static std::string WithoutTags(const std::string& text);
};
