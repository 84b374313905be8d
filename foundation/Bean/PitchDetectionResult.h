#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Bean/PitchBean.h"

// One detection of the last second of sound, as the judges receive it. Readers rely on:
// pitched exactly when the bean list is not empty, and the name being that of the first bean
// with the highest probability.
class PitchDetectionResult {
  public:
    PitchDetectionResult() = default;

    // A copy of pitch, probability and pitched only: no name, multied false, no beans.
    PitchDetectionResult Clone() const;
    // Resets everything but the name.
    void Clear();

    float GetPitch() const { return pitch; }
    void SetPitch(float value) { pitch = value; }
    const std::optional<std::string>& GetPitchName() const { return pitchName; }
    void SetPitchName(std::optional<std::string> value) { pitchName = std::move(value); }
    const std::vector<PitchBean>& GetPitchs() const { return pitchs; }
    std::vector<PitchBean>& GetPitchs() { return pitchs; }
    void SetPitchs(std::vector<PitchBean> value) { pitchs = std::move(value); }
    float GetProbability() const { return probability; }
    void SetProbability(float value) { probability = value; }
    bool IsPitched() const { return pitched; }
    void SetPitched(bool value) { pitched = value; }
    bool IsMultied() const { return multied; }
    void SetMultied(bool value) { multied = value; }

  private:
    float pitch = -1.0f;                   // Hz, -1 when none
    std::optional<std::string> pitchName;  // the most probable note, none when nothing detected
    float probability = -1.0f;             // its score, -1 when none
    bool pitched = false;
    bool multied = false;           // more than one bean
    std::vector<PitchBean> pitchs;  // frame by frame, keys low to high within a frame
};
