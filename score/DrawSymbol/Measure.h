#pragma once

#include <array>
#include <memory>
#include <vector>

#include "score/DrawSymbol/Beat.h"
#include "score/DrawSymbol/Head.h"
#include "score/DrawSymbol/Metronome.h"
#include "score/DrawSymbol/Symbol.h"

// A set: the treble list (element 0) and the bass list (element 1) of one stretch of time
// whose durations meet at its end. Either list may be empty.
using SymbolSet = std::array<SymbolList, 2>;
using MeasureSymbolList = std::vector<SymbolSet>;

class Measure {
  public:
    Measure() = default;
    explicit Measure(MeasureSymbolList measureSymbolList)
        : _measureSymbolList(std::move(measureSymbolList)) {}

    MeasureSymbolList& GetMeasureSymbolList() { return _measureSymbolList; }
    const MeasureSymbolList& GetMeasureSymbolList() const { return _measureSymbolList; }
    void SetMeasureSymbolList(MeasureSymbolList sets) { _measureSymbolList = std::move(sets); }

    // Time signature shown at this measure, or none.
    const std::shared_ptr<Beat>& GetBeat() const { return _beat; }
    void SetBeat(std::shared_ptr<Beat> beat) { _beat = std::move(beat); }
    // [treble head, bass head]; either may be none.
    std::array<std::shared_ptr<Head>, 2> GetHead() const { return {_highHead, _lowHead}; }
    void SetHead(std::shared_ptr<Head> highHead, std::shared_ptr<Head> lowHead) {
        _highHead = std::move(highHead);
        _lowHead = std::move(lowHead);
    }
    bool HasHead() const { return _hasHead; }
    void SetHasHead(bool hasHead) { _hasHead = hasHead; }
    bool HasBeat() const { return _hasBeat; }
    void SetHasBeat(bool hasBeat) { _hasBeat = hasBeat; }

    int GetMaxCount() const { return _maxCount; }
    void SetMaxCount(int count) { _maxCount = count; }
    // Width on screen in pixels.
    int GetMeasureLength() const { return _measureLength; }
    void SetMeasureLength(int length) { _measureLength = length; }
    // 1 first measure, 2 last measure, 0 otherwise.
    int GetIsStartEnd() const { return _isStartEnd; }
    void SetIsStartEnd(int startEnd) { _isStartEnd = startEnd; }
    // Tempo mark in force, or none.
    const std::shared_ptr<Metronome>& GetMetronome() const { return _metronome; }
    void SetMetronome(std::shared_ptr<Metronome> metronome) { _metronome = std::move(metronome); }
    // Measure number from 1.
    int Index() const { return index; }
    void Index(int value) { index = value; }

  private:
    MeasureSymbolList _measureSymbolList;
    std::shared_ptr<Beat> _beat;
    std::shared_ptr<Head> _highHead;
    std::shared_ptr<Head> _lowHead;
    bool _hasHead = false;
    bool _hasBeat = false;
    int _maxCount = 0;
    int _measureLength = 0;
    int _isStartEnd = 0;
    std::shared_ptr<Metronome> _metronome;
    int index = 0;
};

using MeasureList = std::vector<std::shared_ptr<Measure>>;
