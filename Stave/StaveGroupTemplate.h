#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "score/DrawSymbol/Measure.h"

// The note-value groups the Stave exercises are made of, taken from the shipped template
// score, and the frame of a generated measure (a copy of the template's last measure).
class StaveGroupTemplate {
  public:
    // Indices of the group table, also those of the model's note-value weights.
    enum Group { CROTCHET = 0, TWO_QUAVER = 1, MINIM = 2, FOUR_QUAVER = 3, REST = 4 };

    // None when the template lacks a group: it has fewer than two measures, or measure 1
    // fewer than three sets, measure 2 fewer than two, a group is empty or takes no time,
    // or the rest group does not begin with a rest.
    static std::optional<StaveGroupTemplate> FromTemplate(const MeasureList& measureList);

    // Deep copies of groups drawn by the weights until they fill sumDuration beats, a group
    // that would overfill being dropped; after 1000 tries whatever was collected. Before the
    // first counted try, a group that begins with a rest is drawn again; nothing when only
    // such groups have weight.
    std::vector<SymbolList> createSymbolListList(const std::vector<int>& durationWeight,
                                                 float sumDuration) const;
    // The lead-in measure: a quarter rest on each staff for each of four beats.
    std::shared_ptr<Measure> CreateFirstMeasure() const;
    // One set per group, the group on its first symbol's staff and, on the other, one
    // quarter rest per started beat of the group's notes. The groups are taken as they are,
    // so the beam links between their notes stay valid.
    std::shared_ptr<Measure> CreateMeasure(std::vector<SymbolList> groups) const;

    const std::vector<SymbolList>& SymbolListList() const { return symbolListList; }

  private:
    StaveGroupTemplate() = default;

    std::shared_ptr<Measure> frameWith(MeasureSymbolList sets) const;
    SymbolList restsFor(float beats) const;
    // A measure must open with notes; with only rest groups weighted none can be drawn.
    bool canOpenWithNotes(const std::vector<int>& durationWeight) const;

    SymbolList restCopy;
    SymbolList crotchetCopy;
    SymbolList twoQuaverCopy;
    SymbolList fourQuaverCopy;
    SymbolList minimCopy;
    std::vector<SymbolList> symbolListList;
    std::shared_ptr<Measure> lastMeasure;
};
