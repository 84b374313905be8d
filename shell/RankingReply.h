#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "foundation/Bean/RankingBean.h"

// Reads the rows of the ranking replies. A number may come as a JSON number or as its text; a
// row whose numbers are neither is malformed, and a list holding one is no list at all, so the
// consumer takes its failure path instead of showing half of it.
class RankingReply {
  public:
    // One row of a top-100 list.
    struct Row {
        RankingBean bean;
        bool hasScore = false;         // the server sent a score
        std::optional<int> bothScore;  // the two-hands score, when sent
    };

    // A ranking row as the member's own place: texts as given (a number as its text), missing
    // numbers 0, missing `mostKey` and `mostValue` null. Nothing when a number is malformed.
    static std::optional<RankingBean> Bean(const nlohmann::json& row);
    static std::optional<Row> ListRow(const nlohmann::json& row);
    // The rows of a list member: none when it is no array, nothing when a row is malformed.
    static std::optional<std::vector<Row>> List(const nlohmann::json& rows);
};
