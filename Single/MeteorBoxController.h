#pragma once

#include <memory>
#include <random>
#include <string>

#include "platform/engine/Component.h"

namespace engine {
class GameObject;
}

// The rising stars and light streaks behind the reward background.
class MeteorBoxController : public engine::Component {
  public:
    static constexpr const char* kStarTag = "star";
    // Templates of the three pieces; new pieces go under meteorStar's parent.
    std::string meteorStar, meteorMoveLine, meteorLine;
    std::weak_ptr<engine::GameObject> piecesParent;

    void MoveIn();
    void MoveOut();

  private:
    void CreateStar();
    void CreateMoveLine();
    void CreateLine();
    // A new piece at a random x below the area, or nullptr.
    engine::GameObject* NewPiece(const std::string& templ);
    int Random(int low, int end);

    static std::mt19937& Generator();
};
