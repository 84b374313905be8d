#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The cell weights per level out of the server's weight list. Each entry of "result" gives
// one level's weights for one hand ("modelType" 1 the left hand, 2 the right hand) as a text
// of integers separated by ","; the n-th entry of a hand is level n.
class RhythmWeightReply {
  public:
    using WeightList = std::vector<std::vector<int>>;
    enum class Kind {
        NoLevels,   // "result" is no array or an empty one: the weights in hand stay
        Levels,     // the weights of every level
        Malformed,  // an entry that cannot be read: the reply counts as failed
    };
    struct Parsed {
        Kind kind = Kind::Malformed;
        WeightList left;
        WeightList right;
        std::string error;
    };

    static Parsed Parse(const std::string& body);
    // "3,0,12" gives {3, 0, 12}; nothing when an entry is no integer of 0 or more.
    static std::optional<std::vector<int>> ParseWeightArray(std::string_view text);
};
