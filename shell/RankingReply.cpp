/*
 * Turns JSON rows into ranking beans, keeping apart what is absent and what is malformed. List
 * calls ListRow for each element, and ListRow builds on Bean; a malformed number at the bottom
 * passes up as nullopt and rejects the whole list.
 */
#include "shell/RankingReply.h"

#include "shell/ReplyFields.h"

namespace {

bool Present(const nlohmann::json& row, const char* name) {
    const auto found = row.find(name);
    // An explicit JSON null counts as absent, just like a missing member.
    return found != row.end() && !found->is_null();
}

NullableText OptionalText(const nlohmann::json& row, const char* name) {
    return Present(row, name) ? NullableText(ReplyFields::Text(row, name)) : std::nullopt;
}

// A number that may be missing (0) but not malformed.
bool ReadNumber(const nlohmann::json& row, const char* name, int& out) {
    if (!Present(row, name)) {
        out = 0;
        return true;
    }
    const auto value = ReplyFields::Integer(row, name);
    // out is set to 0 on failure too, so the return value alone tells a malformed number from a
    // missing one.
    out = value.value_or(0);
    return value.has_value();
}

}  // namespace

std::optional<RankingBean> RankingReply::Bean(const nlohmann::json& row) {
    if (!row.is_object()) {
        return std::nullopt;
    }
    int rank = 0;
    int score = 0;
    if (!ReadNumber(row, "rankNumber", rank) || !ReadNumber(row, "score", score)) {
        return std::nullopt;
    }
    RankingBean bean;
    bean.Id(OptionalText(row, "id"));
    bean.NickName(OptionalText(row, "nickName"));
    bean.HeadImage(OptionalText(row, "headImage"));
    bean.RankNumber(rank);
    bean.Score(score);
    bean.MostKey(OptionalText(row, "mostKey"));
    bean.MostValue(OptionalText(row, "mostValue"));
    return bean;
}

std::optional<RankingReply::Row> RankingReply::ListRow(const nlohmann::json& row) {
    auto bean = Bean(row);
    if (!bean) {
        return std::nullopt;
    }
    // Bean turns a missing score into 0, so hasScore is taken from the JSON itself to tell a sent
    // 0 from none.
    Row out{*bean, Present(row, "score"), std::nullopt};
    if (Present(row, "bothScore")) {
        out.bothScore = ReplyFields::Integer(row, "bothScore");
        // Here the member is present but not readable as an int, which rejects the row; an absent
        // one merely leaves bothScore empty.
        if (!out.bothScore) {
            return std::nullopt;
        }
    }
    return out;
}

std::optional<std::vector<RankingReply::Row>> RankingReply::List(const nlohmann::json& rows) {
    std::vector<Row> out;
    if (!rows.is_array()) {
        // This is a present but empty vector, not nullopt, so callers treat a non-array as a list
        // without rows.
        return out;
    }
    for (const nlohmann::json& element : rows) {
        auto row = ListRow(element);
        if (!row) {
            return std::nullopt;
        }
        out.push_back(std::move(*row));
    }
    return out;
}
