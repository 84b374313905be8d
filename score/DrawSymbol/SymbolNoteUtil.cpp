#include "score/DrawSymbol/SymbolNoteUtil.h"

#include <algorithm>
#include <cmath>

#include "foundation/Util/CommonParams.h"
#include "foundation/Util/NumberText.h"
#include "score/DrawSymbol/ParamsGetter.h"

namespace {

constexpr std::string_view kOrderOfSharps = "FCGDAEB";
constexpr std::string_view kOrderOfFlats = "BEADGCF";

}  // namespace

int SymbolNoteUtil::LetterIndex(std::string_view step) {
    const auto& names = CommonParams::PITCH_NAME;
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == step) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::optional<int> SymbolNoteUtil::ParseOctave(std::string_view octave) {
    const auto number = NumberText::ParseInt(octave);
    // Far beyond any piano, and a bound that keeps the octave arithmetic in range.
    if (!number || *number < -100 || *number > 100) {
        return std::nullopt;
    }
    return number;
}

std::string SymbolNoteUtil::Letter(int index) {
    return std::string(CommonParams::PITCH_NAME[index]);
}

bool SymbolNoteUtil::SetShift(Note& note, std::string_view standardStep,
                              std::string_view standardOctave) const {
    const auto pitch = GetDigitizedPitch(note.GetStep(), note.GetOctave());
    const auto middle = GetDigitizedPitch(standardStep, standardOctave);
    if (!pitch || !middle) {
        return false;
    }
    note.SetShift(ParamsGetter::Instance().GetUnit() / 2 * (*pitch - *middle));
    return true;
}

std::optional<int> SymbolNoteUtil::GetDigitizedPitch(std::string_view step,
                                                     std::string_view octave) const {
    const auto octaveNumber = ParseOctave(octave);
    if (!octaveNumber) {
        return std::nullopt;
    }
    const int letter = LetterIndex(step);
    return (letter < 0 ? 1 : letter + 1) + 7 * (*octaveNumber - 1);
}

void SymbolNoteUtil::SetBeam(const std::shared_ptr<Note>& note) {
    std::shared_ptr<Slur>& group = note->IsTreble() ? _slur : _lowSlur;
    const std::string& beam = note->GetBeam();
    if (beam == "begin") {
        group = std::make_shared<Slur>();
        group->GetList().push_back(note);
        note->SetSlur(true);
        note->SetNext(true);
        return;
    }
    if (beam != "continue" && beam != "end") {
        return;
    }
    // A group that was never begun cannot be continued; the generators always begin one.
    if (!group || group->GetList().empty()) {
        return;
    }
    const std::shared_ptr<Note> previous = group->GetList().back();
    group->GetList().push_back(note);
    note->SetPreviousNote(previous);
    previous->SetNextNote(note);
    note->SetSlur(true);
    if (beam == "continue") {
        note->SetNext(true);
        return;
    }
    note->SetLast(true);
    group->Operate();
}

std::string SymbolNoteUtil::GetUpOctavesValue(int fifthsInt) const {
    if (fifthsInt <= 0) {
        return "";
    }
    return std::string(kOrderOfSharps.substr(0, std::min<size_t>(fifthsInt, 7)));
}

std::string SymbolNoteUtil::GetDownOctavesValue(int fifthsInt) const {
    if (fifthsInt >= 0) {
        return "";
    }
    const size_t count = fifthsInt <= -7 ? 7 : static_cast<size_t>(-fifthsInt);
    return std::string(kOrderOfFlats.substr(0, count));
}

std::string SymbolNoteUtil::ConvertStepOctaveAccidentalValue(std::string_view step,
                                                             std::string_view octave,
                                                             std::string_view accidental) const {
    const auto octaveNumber = ParseOctave(octave);
    if (!octaveNumber) {
        return "";
    }
    const std::string letter(step);
    const std::string octaveText(octave);
    if (accidental.empty()) {
        return letter + octaveText;
    }
    if (accidental == "sharp") {
        if (step == "E") {
            return "F" + octaveText;
        }
        if (step == "B") {
            return "C" + std::to_string(*octaveNumber + 1);
        }
        return letter + "#" + octaveText;
    }
    if (accidental == "flat") {
        if (step == "F") {
            return "E" + octaveText;
        }
        if (step == "C") {
            return "B" + std::to_string(*octaveNumber - 1);
        }
        const int index = LetterIndex(step);
        if (index <= 0) {
            return "";
        }
        return Letter(index - 1) + "#" + octaveText;
    }
    return "";
}

std::string SymbolNoteUtil::GetNoteObjectName(const Note& note) const {
    const std::string& step = note.GetStep();
    const std::string& octave = note.GetOctave();
    const std::string& accidental = note.GetAccidental();
    const auto octaveNumber = ParseOctave(octave);
    if (!octaveNumber) {
        return "";
    }
    if (accidental.empty()) {
        return step + octave + "*";
    }
    const int index = LetterIndex(step);
    if (accidental == "sharp") {
        const std::string own = step + "#" + octave + "*";
        if (step == "E") {
            return own + "F" + octave + "*";
        }
        if (step == "B") {
            return own + "C" + std::to_string(*octaveNumber + 1) + "*";
        }
        if (index < 0) {
            return "";
        }
        return own + Letter(index + 1) + "$" + octave + "*";
    }
    if (accidental == "flat") {
        const std::string own = step + "$" + octave + "*";
        if (step == "F") {
            return own + "E" + octave + "*";
        }
        if (step == "C") {
            return own + "B" + std::to_string(*octaveNumber - 1) + "*";
        }
        if (index < 0) {
            return "";
        }
        return own + Letter(index - 1) + "#" + octave + "*";
    }
    return "";
}

MeasureSymbolList SymbolNoteUtil::ArrangeMeasure(const SymbolList& highSymbolMeasure,
                                                 const SymbolList& lowSymbolMeasure) const {
    return PairStaves(highSymbolMeasure, lowSymbolMeasure, PairingRule::StopWhenEitherEnds).sets;
}

SymbolNoteUtil::Pairing SymbolNoteUtil::PairStaves(const SymbolList& high, const SymbolList& low,
                                                   PairingRule rule) {
    Pairing pairing;
    // Every set takes at least one symbol of each staff that has one left.
    pairing.sets.reserve(std::max(high.size(), low.size()));
    size_t i = 0;
    size_t j = 0;
    float highTime = 0;
    float lowTime = 0;
    while (i < high.size() || j < low.size()) {
        SymbolSet set;
        if (i < high.size()) {
            set[0].push_back(high[i]);
            highTime += high[i]->GetDuration();
        }
        if (j < low.size()) {
            set[1].push_back(low[j]);
            lowTime += low[j]->GetDuration();
        }
        ++i;
        ++j;
        while (!IsSameTime(highTime, lowTime)) {
            const bool highEnded = i >= high.size();
            const bool lowEnded = j >= low.size();
            if (rule == PairingRule::StopWhenEitherEnds && (highEnded || lowEnded)) {
                break;
            }
            if (highTime > lowTime) {
                if (lowEnded) {
                    break;
                }
                set[1].push_back(low[j]);
                lowTime += low[j]->GetDuration();
                ++j;
            } else {
                if (highEnded) {
                    break;
                }
                set[0].push_back(high[i]);
                highTime += high[i]->GetDuration();
                ++i;
            }
        }
        pairing.sets.push_back(std::move(set));
    }
    pairing.count = static_cast<int>(std::max(i, j));
    return pairing;
}

bool SymbolNoteUtil::IsSameTime(float a, float b) {
    // Durations carry three decimals: sums up to one thousandth apart (float sums such as
    // 1 + 0.333 + 0.333 + 0.334 against 2, or a third left unrounded) meet; the extra half
    // thousandth absorbs float noise.
    return std::fabs(a - b) < 0.0015f;
}
