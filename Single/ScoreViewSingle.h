#pragma once

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "score/DrawSymbol/Measure.h"

namespace engine {
class GameObject;
}

// The drill area "Paragraph1" under the canvas and the bubbles in it: one bubble per note of
// the measures it is given, each at its own random x near the top of the area.
class ScoreViewSingle {
  public:
    static constexpr const char* kParagraph = "Paragraph1";
    static constexpr const char* kBubbleTag = "PlayNoteSingeOne";
    static constexpr int kBubbleLayer = 10;
    static constexpr int kMissLineLayer = 11;

    ScoreViewSingle(MeasureList scoreList, engine::GameObject* parentObject,
                    std::vector<float> screenSize);

    // Creates the drill area again.
    void Init();
    // Returns the number of bubbles drawn (rests draw none).
    int OnDrawMeasure(const MeasureList& scoreList);
    // One bubble object named objName2 in the drill area; nullptr when the area is gone.
    engine::GameObject* DrawMeasure(const std::string& objName2,
                                    engine::GameObject* paragraphObject, int iValue);
    engine::GameObject* Paragraph() const { return paragraphObject.lock().get(); }

    // The left end and the end (exclusive) of the bubbles' x range on a canvas this wide.
    static std::pair<int, int> SpawnRange(float canvasWidth);
    // The bubbles of the drill area still falling, the oldest (lowest) first.
    static std::vector<engine::GameObject*> Bubbles(const engine::GameObject& paragraph);

  private:
    MeasureList _scoreList;
    std::weak_ptr<engine::GameObject> _parentObject;
    std::vector<float> _screenSize;
    std::mt19937 rand;
    std::weak_ptr<engine::GameObject> paragraphObject;
};
