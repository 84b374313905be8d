#pragma once

#include <memory>
#include <string>

#include "score/DrawSymbol/Measure.h"
#include "score/DrawSymbol/ViewBuilder.h"

namespace engine {
class GameObject;
}
class BaseNoteViewFlow;
class CommonParams;
class ParamsGetter;

// Draws one measure of the scrolling practice staff: its staff lines, bar lines and a
// container per symbol holding the symbol's view. Built first, then drawn by Init(); Create
// does both.
class BaseMeasureViewFlow : public ViewBuilder {
  public:
    BaseMeasureViewFlow(std::shared_ptr<Measure> measure, engine::GameObject* parentObject);
    virtual ~BaseMeasureViewFlow() = default;

    void Init() { OnDraw(); }

    virtual void DrawHighLine(float startX, float startY, float stopX, float stopY);
    virtual std::unique_ptr<BaseNoteViewFlow> createNoteView(std::shared_ptr<Symbol> symbol,
                                                             int width, int start,
                                                             engine::GameObject* parentObject);
    // A line under "Lines", named objectName unless that is empty.
    virtual engine::GameObject* DrawLine(float startX, float startY, float stopX, float stopY,
                                         bool isEnd, const std::string& objectName);
    virtual void DrawMeasureNumberTips(float x, float y, int index);

  protected:
    BaseMeasureViewFlow();

    std::shared_ptr<Measure> _measure;
    engine::GameObject* _parentObject = nullptr;
    engine::GameObject* _measureLines = nullptr;
    ParamsGetter* _paramsGetter;
    CommonParams* _commonParams;
    float lineOffsetX = -20;

  private:
    void OnDraw();
    void DrawStaffLines(int middleY);
    void DrawSymbols();
};
