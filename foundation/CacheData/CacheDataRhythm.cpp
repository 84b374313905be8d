/*
 * Supplies the Rhythm HTTP service and keeps one weight table per hand in the save data as nested
 * JSON arrays. Reading checks each level of the nesting and gives either the complete table or
 * nothing.
 */
#include "foundation/CacheData/CacheDataRhythm.h"

#include "foundation/Http/RhythmHttp.h"

namespace {

// The hand is appended as given: "Left" makes "rhythmWeightListLeft", so saving and reading must
// spell it alike.
std::string weightKey(const std::string& hand) {
    return "rhythmWeightList" + hand;
}

}  // namespace

IZqHttp* CacheDataRhythm::GetZqHttp() {
    return &RhythmHttp::Instance();
}

void CacheDataRhythm::SetRhythmWeightList(const WeightList& weights, const std::string& hand) {
    if (store::SaveData* save = platform::Services::current().saveData) {
        save->setJson(weightKey(hand), weights);
    }
}

std::optional<CacheDataRhythm::WeightList> CacheDataRhythm::GetRhythmWeightList(
    const std::string& hand) const {
    const store::SaveData* save = platform::Services::current().saveData;
    if (save == nullptr || !save->hasKey(weightKey(hand))) {
        return std::nullopt;
    }
    const nlohmann::json stored = save->getJson(weightKey(hand));
    // A stored empty array passes this test and gives an empty table, which is not the same as
    // nullopt.
    if (!stored.is_array()) {
        return std::nullopt;
    }
    WeightList weights;
    for (const nlohmann::json& row : stored) {
        if (!row.is_array()) {
            return std::nullopt;
        }
        std::vector<int> values;
        for (const nlohmann::json& weight : row) {
            int value = 0;
            // One unreadable weight rejects the whole table, since skipping it would shift the
            // later cells of its row.
            if (!BeanJson::Decode(weight, value)) {
                return std::nullopt;
            }
            values.push_back(value);
        }
        weights.push_back(std::move(values));
    }
    return weights;
}
