#pragma once

#include <memory>
#include <string>

#include "score/DrawSymbol/Measure.h"

namespace engine {
class GameObject;
}

// The content of one bubble: its picture, a five-line staff as long as the measure, the clef
// and key of the staff the note stands on, and the note.
class MeasureViewSingle {
  public:
    static constexpr const char* kHighBubble = "Matrices/HighBubbleST";
    static constexpr const char* kLowBubble = "Matrices/LowBubbleST";

    MeasureViewSingle(std::shared_ptr<Measure> measure, engine::GameObject* parentObject,
                      std::shared_ptr<Head> heigHead, std::shared_ptr<Head> lowHead);

    // Draws the symbol into the bubble; name tells the note's position and number apart,
    // isHigh puts it on the treble staff.
    void OnDrawHigh(const std::shared_ptr<Symbol>& symbol, const std::string& name, bool isHigh);
    void Init() {}

  private:
    void DrawLine(float startX, float startY, float stopX, float stopY, float stroke);

    std::shared_ptr<Measure> _measure;
    engine::GameObject* _parentObject;
    engine::GameObject* _measureLines = nullptr;
    std::shared_ptr<Head> _heigHead;
    std::shared_ptr<Head> _lowHead;
};
