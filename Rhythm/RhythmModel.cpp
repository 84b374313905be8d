/*
 * Draws a random exercise from a template and keeps the settings and weights it depends on. The
 * template's cells are sorted into one pool per hand, each cell takes its weight from the current
 * level's row, and measures are filled cell by cell until every hand in use has its beats. The
 * saved hands mode decides which pools and rows are needed. Start empties xmlText, so it runs
 * before the template is loaded; the weight lists and the template must both be there when
 * CreateScore is called.
 */
#include "Rhythm/RhythmModel.h"

#include "Rhythm/ScoreGeneratorRhythm.h"
#include "foundation/CacheData/CacheUserParameter.h"
#include "foundation/Util/CommonParams.h"
#include "foundation/Util/RandomScript.h"
#include "foundation/Util/TransExpV2.h"
#include "score/DrawSymbol/Note.h"
#include "score/DrawSymbol/ParamsGetter.h"
#include "score/DrawSymbol/Rest.h"
#include "score/DrawSymbol/SymbolNoteUtil.h"
#include "score/DrawSymbol/XmlFacade.h"
#include "score/ScoreTemplates.h"

namespace {

constexpr int kUnit = 22;
constexpr int kMaxLevel = 30;
// Template measures 1 to 8 hold the right-hand cells, 9 to 16 the left-hand ones.
constexpr std::size_t kPoolMeasures = 8;

float Beats(const SymbolList& cell) {
    float sum = 0;
    for (const auto& symbol : cell) {
        sum += symbol->GetDuration();
    }
    return sum;
}

// Both the loop in CreateScore and the fit test in FillHand ask this, so a sum accepted as filling
// the measure also ends the drawing for that hand.
bool Full(float beats) {
    return SymbolNoteUtil::IsSameTime(beats, RhythmModel::kMeasureBeats);
}

}  // namespace

RhythmModel::RhythmModel()
    : _commonParams(&CommonParams::Instance()), _paramsGetter(&ParamsGetter::Instance()) {}

std::string RhythmModel::HandsName(HandsModel hands) {
    switch (hands) {
        case HandsModel::Left:
            return "Left";
        case HandsModel::Right:
            return "Right";
        case HandsModel::Both:
            return "Both";
        case HandsModel::None:
            break;
    }
    return "None";
}

// Compares with HandsName instead of a second table, so saved and parsed names cannot drift apart.
// The match is exact, case included.
std::optional<RhythmModel::HandsModel> RhythmModel::ParseHands(const std::string& name) {
    for (HandsModel hands :
         {HandsModel::None, HandsModel::Left, HandsModel::Right, HandsModel::Both}) {
        if (HandsName(hands) == name) {
            return hands;
        }
    }
    return std::nullopt;
}

RhythmModel::HandsModel RhythmModel::CurrenMode() const {
    const std::string saved = CacheUserParameter::Instance().GetCurrentModeAndKey(
        kModeName, HandsName(HandsModel::Right));
    const auto hands = ParseHands(saved);
    // A mode that plays no hand cannot be practised; it stands for the right hand.
    return hands && *hands != HandsModel::None ? *hands : HandsModel::Right;
}

float RhythmModel::RhythmSpeedValue() {
    switch (CacheUserParameter::Instance().getRhythmSpeedType()) {
        case 1:
            return 30;
        case 3:
            return 90;
        default:
            return 60;
    }
}

// Writes the keys "rhythmRight" and "rhythmBoth"; the left hand alone gets no entry.
void RhythmModel::SetModelMaxLevel(int max) {
    CacheUserParameter& settings = CacheUserParameter::Instance();
    for (HandsModel hands : {HandsModel::Right, HandsModel::Both}) {
        settings.setModelMaxLevel(kModeName + HandsName(hands), max);
    }
}

void RhythmModel::Start() {
    SetModelMaxLevel(kMaxLevel);
    _commonParams->xmlText = "";
    ScoreTemplates::SetShared(*_commonParams);
    _paramsGetter->SetUnit(kUnit);
}

const std::vector<int>* RhythmModel::LevelRow(const WeightList& list) const {
    // Levels count from 1, so level 1 is row 0. The lower bound matters for level 0, which would
    // pass the size test and then index row -1. The pointer returned leads into the list and goes
    // stale when the list is changed.
    if (currenLevel < 1 || static_cast<std::size_t>(currenLevel) > list.size()) {
        return nullptr;
    }
    return &list[static_cast<std::size_t>(currenLevel - 1)];
}

// Checks only that the rows exist. Whether their weights can fill a measure shows in CreateScore.
bool RhythmModel::HasLevelRows() const {
    const HandsModel hands = CurrenMode();
    return (!UsesRight(hands) || LevelRow(rhyhmLevelShowNoteRightWeightList)) &&
           (!UsesLeft(hands) || LevelRow(rhyhmLevelShowNoteLeftWeightList));
}

void RhythmModel::editNote(const std::shared_ptr<Symbol>& symbol) {
    // Rests fail this cast and are left as they are.
    const auto note = std::dynamic_pointer_cast<Note>(symbol);
    if (!note) {
        return;
    }
    SymbolNoteUtil& util = SymbolNoteUtil::Instance();
    for (const auto& member : note->GetChordList()) {
        util.SetBeam(member);
    }
    util.SetBeam(note);
}

RhythmModel::Draw RhythmModel::FillHand(const Pool& pool, SymbolList& list, float& sum, bool first,
                                        int& draws) {
    // The count is shared by both hands and includes cells that did not fit: the 1000th draw still
    // goes through, the next one fails. This is what ends the loop in CreateScore when no
    // combination of cells adds up to a full measure.
    if (++draws > kMaxDrawsPerMeasure) {
        return Draw::Failed;
    }
    const int index = RandomScript::RandomByWeight(pool.weights);
    if (index < 0) {
        return Draw::Failed;
    }
    // A copy, so that a cell drawn twice owns its symbols and its beam group.
    SymbolList cell =
        TransExpV2::DeepCopy(pool.cells[static_cast<std::size_t>(index)]).value_or(SymbolList{});
    for (const auto& symbol : cell) {
        editNote(symbol);
    }
    // A hand never starts a measure with silence.
    if (first && !cell.empty() && std::dynamic_pointer_cast<Rest>(cell.front())) {
        return Draw::Restart;
    }
    const float beats = Beats(cell);
    // With 3 beats filled, a cell of 1 completes the measure, while one of 2 is dropped and the
    // hand draws again on the next pass. Requiring more than 0 beats also drops the empty cell
    // left by a failed copy.
    if (beats > 0 && (sum + beats < kMeasureBeats || Full(sum + beats))) {
        list.insert(list.end(), cell.begin(), cell.end());
        sum += beats;
    }
    return Draw::Drawn;
}

bool RhythmModel::CreateScore() {
    // Cleared first, so each early return below leaves no old exercise behind.
    scoreList.clear();
    const HandsModel hands = CurrenMode();
    XmlFacade facade;
    if (!facade.Succeeded() || !facade.GetBeat()) {
        return false;
    }
    const MeasureList& template_ = facade.GetMeasureList();
    // Measure 0 is the pattern for the first measure drawn and measure 1 for all later ones, so
    // both must exist.
    if (template_.size() < 2) {
        return false;
    }

    Pool right;
    Pool left;
    for (std::size_t m = 0; m < template_.size() && m < 2 * kPoolMeasures; ++m) {
        for (const auto& set : template_[m]->GetMeasureSymbolList()) {
            const bool rightHand = m < kPoolMeasures;
            const SymbolList& cell = set[rightHand ? 0 : 1];
            // Empty cells are left out, so weight k belongs to the k-th filled cell in template
            // order. Adding or moving a cell in the template shifts the weights of those after it.
            if (!cell.empty()) {
                (rightHand ? right : left).cells.push_back(cell);
            }
        }
    }
    for (auto [pool, list, used] :
         {std::tuple{&right, &rhyhmLevelShowNoteRightWeightList, UsesRight(hands)},
          std::tuple{&left, &rhyhmLevelShowNoteLeftWeightList, UsesLeft(hands)}}) {
        // A hand that is not in use is passed over before the checks, so its missing row or empty
        // pool does not fail the exercise.
        if (!used) {
            continue;
        }
        const std::vector<int>* row = LevelRow(*list);
        if (!row || pool->cells.empty()) {
            return false;
        }
        // Weights beyond the pool weigh no cell; cells beyond the row weigh nothing.
        pool->weights.assign(pool->cells.size(), 0);
        // For three cells, the row {5, 2} gives {5, 2, 0}, and {5, 2, 1, 9} gives {5, 2, 1}.
        for (std::size_t k = 0; k < pool->cells.size() && k < row->size(); ++k) {
            pool->weights[k] = (*row)[k];
        }
    }

    MeasureList result;
    for (int k = 0; k < drawMeasureNumber; ++k) {
        // Copied because the symbol list is replaced below, and measure 1 serves as the pattern
        // several times.
        auto measure = TransExpV2::DeepCopy(template_[k == 0 ? 0 : 1]);
        if (!measure) {
            return false;
        }
        SymbolList rightList;
        SymbolList leftList;
        float r = 0;
        float l = 0;
        bool first = true;
        int draws = 0;
        // Runs until each hand in use is full; an unused hand counts as done. Each pass draws at
        // most one cell per hand.
        while (!((!UsesRight(hands) || Full(r)) && (!UsesLeft(hands) || Full(l)))) {
            Draw outcome = Draw::Drawn;
            for (auto [pool, list, sum, used] :
                 {std::tuple{&right, &rightList, &r, UsesRight(hands)},
                  std::tuple{&left, &leftList, &l, UsesLeft(hands)}}) {
                if (!used || Full(*sum)) {
                    continue;
                }
                outcome = FillHand(*pool, *list, *sum, first, draws);
                // Leaves the pass at once, so a restart by the right hand also skips the left.
                // Cells appended earlier in the pass stay in their lists.
                if (outcome != Draw::Drawn) {
                    break;
                }
            }
            if (outcome == Draw::Failed) {
                return false;
            }
            // A restarted pass is still the first.
            if (outcome == Draw::Drawn) {
                first = false;
            }
        }
        (*measure)->SetMeasureSymbolList(
            SymbolNoteUtil::Instance().ArrangeMeasure(rightList, leftList));
        result.push_back(*measure);
    }
    ScoreGeneratorRhythm generator(facade.GetBeat()->GetBeats(), facade.GetBeat()->GetBeatType());
    scoreList = generator.Generate(std::move(result));
    // An empty list also comes back when the generator finds itself invalid, or when
    // drawMeasureNumber is 0.
    return !scoreList.empty();
}
