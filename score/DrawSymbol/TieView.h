#pragma once

#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {
class GameObject;
}

// A tie between two note heads, drawn as a curve through its start point, a middle point that
// clears the heads on its way, and its end point.
class TieView {
  public:
    TieView() = default;

    // Draws the curve under parentObject; the points are in a frame whose origin lies at
    // origin in parentObject's frame.
    void OnDraw(engine::GameObject& parentObject, engine::Vec2 origin = {}) const;

    // The sol-fa name of the starting note, by which the closing note finds the tie.
    const std::string& RealName() const { return realName; }
    void RealName(std::string name) { realName = std::move(name); }
    // True: the tie arches above the heads.
    bool IsUp() const { return isUp; }
    void IsUp(bool up) { isUp = up; }
    std::vector<engine::Vec3>& Point() { return point; }
    const std::vector<engine::Vec3>& Point() const { return point; }
    bool IsTreble() const { return isTreble; }
    void IsTreble(bool treble) { isTreble = treble; }
    // Letter and octave of the starting note: with the staff and the sol-fa name (which
    // carries the alteration) they name the one pitch the tie holds.
    const std::string& StepOctave() const { return stepOctave_; }
    void StepOctave(std::string value) { stepOctave_ = std::move(value); }

  private:
    std::string realName;
    bool isUp = true;
    std::vector<engine::Vec3> point;
    bool isTreble = false;
    std::string stepOctave_;
    int segmentNum = 50;
};
