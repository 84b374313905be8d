#pragma once

#include <memory>
#include <vector>

#include "score/DrawSymbol/Measure.h"

namespace engine {
class GameObject;
}
class CommonParams;
class ParamsGetter;

// Draws the fixed left part of the scrolling staff (staff lines, bar lines, clefs, key and
// time signature) into "Paragraph1" and makes the clipped, empty "measureParent" that the
// mode fills with measures and moves to scroll. Built first, then drawn by OnDraw(); Create
// does both.
class BaseScoreHeadViewFlow {
  public:
    BaseScoreHeadViewFlow(std::shared_ptr<Measure> measure, engine::GameObject* parentObject,
                          std::vector<float> screenSize);
    virtual ~BaseScoreHeadViewFlow() = default;

    template <class View, class... Args>
    static std::unique_ptr<View> Create(Args&&... args) {
        auto view = std::make_unique<View>(std::forward<Args>(args)...);
        view->OnDraw();
        return view;
    }

    void OnDraw();
    virtual void DrawMeasureParent(engine::GameObject& parentMaskRectTransform);

    // Width of the head; the measures start at this x.
    float HeadLenght() const { return headLenght; }

  protected:
    BaseScoreHeadViewFlow();

    std::shared_ptr<Measure> _measure;
    engine::GameObject* _parentObject = nullptr;
    std::vector<float> _screenSize;
    ParamsGetter* _paramsGetter;
    CommonParams* _commonParams;
    engine::GameObject* _measureLines = nullptr;
    float headLenght = 0;
    // Room taken by the key signature: 20 pixels per accidental.
    float beatStartX = 0;

  private:
    void DrawLine(float startX, float startY, float stopX, float stopY);
    void DrawStaff(int middleY);
};
