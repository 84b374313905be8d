/*
 * Holds the drill's note lists and level table and turns the current instrument and level into
 * what a run needs. musicalInstruments selects the note list, the highest level and the key under
 * which the level is saved, so changing it switches all three at once. The level itself is not
 * cached but goes to and from CacheUserParameter. restfreeStepWeight fills freeStepWeight to match
 * the list FreeStep returns, so it has to run again after each change of level or instrument.
 */
#include "Single/SingleModel.h"

#include <algorithm>

#include "foundation/CacheData/CacheUserParameter.h"
#include "foundation/Util/CommonParams.h"

namespace {

using LevelRule = SingleModel::LevelRule;

// The level table written as its runs of equal rows.
constexpr std::array<LevelRule, 88> BuildLevelTable() {
    // Rows start as zeros, so the calls below must cover each level from 1 to 88; a level left out
    // would have no playing time and star thresholds of 0.
    std::array<LevelRule, 88> rows{};
    auto set = [&rows](int level, int seconds, int star1, int star2, int star3) {
        rows[level - 1] = {level, seconds, star1, star2, star3};
    };
    set(1, 20, 3, 5, 8);
    set(2, 30, 8, 12, 20);
    set(3, 60, 26, 30, 36);
    set(4, 80, 26, 36, 46);
    set(5, 100, 40, 50, 60);
    set(6, 120, 46, 60, 68);
    for (int level = 7; level <= 9; ++level)
        set(level, 140, 56, 70, 90);
    // Each entry serves five levels, beginning at 10 + 5 * group. Level 22 falls in group 2, which
    // covers 20 to 24, and gets 68, 78 and 90.
    constexpr std::array<std::array<int, 3>, 5> fives{
        {{60, 74, 90}, {64, 76, 90}, {68, 78, 90}, {70, 80, 92}, {72, 82, 94}}};
    for (int group = 0; group < 5; ++group)
        for (int level = 10 + 5 * group; level < 15 + 5 * group; ++level)
            set(level, 140, fives[group][0], fives[group][1], fives[group][2]);
    set(35, 140, 74, 84, 96);
    for (int level = 36; level <= 60; ++level) {
        // On the piano, the multiples of five are the levels where restfreeStepWeight favours all
        // fourteen altered notes of an octave; their star thresholds are no higher than those of
        // their neighbours.
        if (level % 5 == 0)
            set(level, 140, 60, 75, 92);
        else
            set(level, 140, 70, 80, 92);
    }
    for (int level = 61; level <= 87; ++level) {
        // The rows repeat every five levels: level 73 gives 12 % 5 = 2, so 90 seconds and
        // thresholds 30, 40 and 50.
        switch ((level - 61) % 5) {
            case 0:
                set(level, 100, 43, 55, 65);
                break;
            case 1:
                set(level, 100, 45, 55, 65);
                break;
            case 2:
                set(level, 90, 30, 40, 50);
                break;
            case 3:
                set(level, 90, 32, 45, 52);
                break;
            default:
                set(level, 90, 35, 45, 55);
                break;
        }
    }
    set(88, 100, 55, 65, 72);
    return rows;
}

// Five groups of naturals, then five groups of fourteen altered notes in each group's octave.
std::array<std::string, SingleModel::kPianoNotes> BuildPianoList() {
    // The order is the order of learning: it starts in octave 4 and moves outwards, one octave
    // below, one above, and so on.
    static constexpr std::array<const char*, 5> octaves{"4", "3", "5", "2", "6"};
    static constexpr std::array<const char*, 7> up{"C", "D", "E", "F", "G", "A", "B"};
    static constexpr std::array<const char*, 7> down{"B", "A", "G", "F", "E", "D", "C"};
    // The altered notes of an upward group and of a downward group.
    static constexpr std::array<const char*, 14> upAltered{
        "C#", "E$", "E#", "D$", "D#", "F$", "F#", "A$", "A#", "G$", "G#", "B$", "C$", "B#"};
    static constexpr std::array<const char*, 14> downAltered{
        "A#", "A$", "F#", "B$", "G#", "G$", "E#", "E$", "C#", "F$", "D#", "D$", "C$", "B#"};
    // restfreeStepWeight computes offsets into this layout, so the two must change together.
    // Naturals of a group start at 7 * group and fill 0 to 34; altered notes start at 35 + 14 *
    // group and fill 35 to 104. Index 7 is "B3" and index 49 is "A#3".
    std::array<std::string, SingleModel::kPianoNotes> notes;
    for (int group = 0; group < 5; ++group) {
        // Octaves below the middle run downwards, so "B4" is followed by the neighbouring "B3" and
        // the groups lead away from the centre.
        const bool upward = group % 2 == 0;
        for (int i = 0; i < 7; ++i)
            notes[7 * group + i] = std::string(upward ? up[i] : down[i]) + octaves[group];
        for (int i = 0; i < 14; ++i)
            notes[35 + 14 * group + i] =
                std::string(upward ? upAltered[i] : downAltered[i]) + octaves[group];
    }
    return notes;
}

}  // namespace

const std::array<std::string, SingleModel::kPianoNotes> SingleModel::freeStepPiano =
    BuildPianoList();

// The order sets when a note first appears, since a level opens that many entries from the front.
// Naturals fill the first 51 places and altered notes follow, so level 52 adds "G#3". Repeats
// count: "C4" stands at indexes 3 and 18, so from level 19 on it holds two weighted entries.
const std::array<std::string, 66> SingleModel::freeStepViolin{
    "G3",  "A3",  "B3",  "C4",  "D4",  "E4",  "F4",  "G4",  "A4",  "B4",  "C5",
    "D5",  "E5",  "F5",  "G5",  "A5",  "B5",  "C6",  "C4",  "D4",  "E4",  "F4",
    "G4",  "A4",  "B4",  "C5",  "D5",  "E5",  "F5",  "G5",  "A5",  "B5",  "C6",
    "D6",  "E4",  "F4",  "G4",  "A4",  "B4",  "C5",  "D5",  "E5",  "F5",  "G5",
    "A5",  "B5",  "C6",  "D6",  "E6",  "F6",  "G6",  "G#3", "B$3", "C#4", "E$4",
    "F#4", "G#4", "B$4", "C#5", "E$5", "F#5", "G#5", "B$5", "C#6", "E$6", "F#6"};

// Built like the violin list, with 52 naturals ahead of the altered notes; level 53 brings the
// first of these, "F#2".
const std::array<std::string, 67> SingleModel::freeStepGuitar{
    "E2",  "F2",  "G2",  "A2",  "B2",  "C3",  "D3",  "E3",  "F3",  "G3",  "A3",  "B3",
    "C4",  "D4",  "E4",  "F4",  "G4",  "A4",  "A2",  "B2",  "C3",  "D3",  "E3",  "F3",
    "G3",  "A3",  "B3",  "C4",  "D4",  "E4",  "F4",  "G4",  "A4",  "B4",  "C5",  "C3",
    "D3",  "E3",  "F3",  "G3",  "A3",  "B3",  "C4",  "D4",  "E4",  "F4",  "G4",  "A4",
    "B4",  "C5",  "D5",  "E5",  "F#2", "G#2", "B$2", "C#3", "E$3", "F#3", "G#3", "B$3",
    "C#4", "E$4", "F#4", "G#4", "B$4", "C#5", "E$5"};

const std::array<std::string, 56> SingleModel::freeStepHarmonica{
    "C5", "D5",  "E5",  "F5", "G5",  "A5",  "B5",  "C6",  "D6",  "E6", "F6",  "G6",  "A6",  "C7",
    "C4", "D4",  "E4",  "G4", "B4",  "C#4", "F#4", "F4",  "G4",  "B4", "B$4", "A4",  "G#4", "C5",
    "D5", "C#5", "E5",  "A5", "G#5", "C6",  "E6",  "E$6", "F6",  "G6", "F#6", "C7",  "B6",  "B$6",
    "C4", "E$4", "G#4", "D5", "E$5", "F#5", "A5",  "B$5", "C#6", "F6", "G6",  "G#6", "A6",  "C#7"};

const std::array<SingleModel::LevelRule, 88> SingleModel::singleSceneLevelPlayRule =
    BuildLevelTable();

const std::map<std::string, std::string> SingleModel::singleSongList{
    {"7", "小星星*/xiaoxingxing.xml"},     {"11", "粉刷匠*/fenshuajiang.xml"},
    {"15", "拔萝卜*/baluobo.xml"},         {"19", "一分钱*/yifenqian.xml"},
    {"21", "两只老虎*/liangzhilaohu.xml"}, {"25", "新年好*/xinnianhao.xml"},
    {"29", "小兔子乖乖*/xiaotuzi.xml"},    {"36", "欢乐颂*/huanlesong.xml"}};

// Returns the whole entry, title and file still joined by '*', for the caller to split. Only the
// level is looked at, not the instrument.
std::optional<std::string> SingleModel::SongOfLevel(int level) const {
    const auto song = singleSongList.find(std::to_string(level));
    if (song == singleSongList.end())
        return std::nullopt;
    return song->second;
}

std::string SingleModel::LevelModelName() const {
    // The instrument number is part of the storage key, which gives each instrument its own
    // progress; changing this format would lose sight of levels already saved.
    return CacheUserParameter::MODEL_SINGLE + std::to_string(musicalInstruments);
}

int SingleModel::CurrentLevel() const {
    return CacheUserParameter::Instance().getModelCurrentLevel(LevelModelName());
}

void SingleModel::CurrentLevel(int level) {
    CacheUserParameter::Instance().setModelCurrentLevel(LevelModelName(), level);
}

// For instruments 2 to 4 this equals the length of the note list, one new entry per level, so a
// longer list needs a new number here. The piano has 105 notes but 60 levels, because its later
// levels open notes in groups.
int SingleModel::MaxLevel() const {
    switch (musicalInstruments) {
        case 2:
            return 66;
        case 3:
            return 67;
        case 4:
            return 56;
        default:
            return 60;
    }
}

const SingleModel::LevelRule& SingleModel::levelRule() const {
    // A saved level beyond the table (only a damaged or foreign store holds one) reads the
    // last row instead of running off the table.
    const int row =
        std::clamp(CurrentLevel(), 1, static_cast<int>(singleSceneLevelPlayRule.size()));
    return singleSceneLevelPlayRule[row - 1];
}

int SingleModel::LevelPlayTime() const {
    return levelRule().seconds;
}

// The flag in CommonParams follows the source, so set the source through here; writing the field
// alone would leave the two apart.
void SingleModel::SingleAudioSourceStatic(int source) {
    singleAudioSourceStatic = source;
    CommonParams::Instance().pianoPickBool = source == 2;
}

// The span points into static arrays and stays valid when the instrument changes, but it then
// still shows the old list. Any number outside 2 to 4 means the piano, as in MaxLevel and
// restfreeStepWeight.
std::span<const std::string> SingleModel::FreeStep() const {
    switch (musicalInstruments) {
        case 2:
            return freeStepViolin;
        case 3:
            return freeStepGuitar;
        case 4:
            return freeStepHarmonica;
        default:
            return freeStepPiano;
    }
}

void SingleModel::restfreeStepWeight(int levelInt) {
    // The array is sized for the piano, the longest list; clearing all of it keeps weights of a
    // former instrument or level from surviving past the end of a shorter list.
    freeStepWeight.fill(0);
    if (levelInt < 1)
        return;
    const int list = static_cast<int>(FreeStep().size());
    if (musicalInstruments < 2 || musicalInstruments > 4) {
        if (levelInt >= 36 && levelInt <= 60) {
            // Levels 36 to 60 take one octave group per five levels. Level 43 is in group 1: its
            // naturals at 7 to 13 get 50 each, and three altered notes get 200 each.
            const int group = (levelInt - 36) / 5;
            std::fill_n(freeStepWeight.begin() + 7 * group, 7, 50);
            if (levelInt % 5 == 0) {
                std::fill_n(freeStepWeight.begin() + 35 + 14 * group, 14, 200);
            } else {
                // Moves on by 3 per level within a group and by 14 from one group to the next.
                // Level 36 gives 108 - 0 - 73 = 35, the first altered note; level 43 gives 129 - 1
                // - 73 = 55, so 55 to 57, "E#3", "E$3" and "C#3". Four such steps cover twelve of
                // the fourteen; the last two get their weight on the multiple of five.
                const int first = 3 * levelInt - group - 73;
                std::fill_n(freeStepWeight.begin() + first, 3, 200);
            }
            return;
        }
        // A window of up to showRange notes ending at the level's own note.
        const int last = std::min(levelInt, list) - 1;
        // With a showRange of 7, level 10 opens indexes 3 to 9, "F4" to "B4" and then "B3" to
        // "G3", while level 3 has only 0 to 2.
        for (int i = std::max(0, levelInt - showRange); i <= last; ++i)
            freeStepWeight[i] = 50;
        return;
    }
    // Here earlier notes never drop out: level 20 opens the first 20 entries. The minimum stops a
    // level past the end at the length of the list.
    std::fill_n(freeStepWeight.begin(), std::min(levelInt, list), 50);
}
