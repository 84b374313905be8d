#pragma once

#include <string>
#include <utility>

// Tempo mark: a beat unit ("quarter") and beats per minute.
class Metronome {
  public:
    Metronome(std::string beatUnit, int perMinute)
        : _beatUnit(std::move(beatUnit)), _perMinute(perMinute) {}

    const std::string& GetBeatUnit() const { return _beatUnit; }
    int GetPerMinute() const { return _perMinute; }

  private:
    std::string _beatUnit;
    int _perMinute;
};
