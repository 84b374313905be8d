#pragma once

#include "foundation/Bean/LocalDateTime.h"

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

// One display row of the profile's table of the last ten Single results: six texts for the
// table's cells 0 to 5.
class ProfileTop10Bean {
  public:
    const std::string& PlayTime() const { return playTime_; }
    void PlayTime(std::string value) { playTime_ = std::move(value); }
    const std::string& Level() const { return level_; }
    void Level(std::string value) { level_ = std::move(value); }
    const std::string& RightNote() const { return rightNote_; }
    void RightNote(std::string value) { rightNote_ = std::move(value); }
    const std::string& Combo() const { return combo_; }
    void Combo(std::string value) { combo_ = std::move(value); }
    const std::string& RightRate() const { return rightRate_; }
    void RightRate(std::string value) { rightRate_ = std::move(value); }
    const std::string& Score() const { return score_; }
    void Score(std::string value) { score_ = std::move(value); }

    // The rows of the "/mvapi/member/lastTenSingleData" reply as display rows, in order;
    // a missing or unreadable value shows its placeholder. `today` decides between the time
    // of day and the day of the month.
    static std::vector<ProfileTop10Bean> GetProfileTop10PO(
        const nlohmann::json& rows, const LocalDateTime& today = LocalDateTime::Now());

  private:
    static ProfileTop10Bean FromRow(const nlohmann::json& row, const LocalDateTime& today);
    static std::string PlayTimeText(const nlohmann::json& row, const LocalDateTime& today);
    static std::string RightRateText(const nlohmann::json& row);

    std::string playTime_;
    std::string level_;
    std::string rightNote_;
    std::string combo_;
    std::string rightRate_;
    std::string score_;
};
