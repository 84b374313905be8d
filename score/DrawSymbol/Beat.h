/*
 * Holds the two numbers of a time signature as text, neither parsed nor checked here; the views
 * pass both strings on to be drawn as they stand.
 */
#pragma once

#include <string>
#include <utility>

// Time signature as MusicXML writes it ("3" over "4").
class Beat {
  public:
    Beat(std::string beats, std::string beatType)
        : _beats(std::move(beats)), _beatType(std::move(beatType)) {}

    const std::string& GetBeats() const { return _beats; }
    void SetBeats(std::string beats) { _beats = std::move(beats); }
    const std::string& GetBeatType() const { return _beatType; }
    void SetBeatType(std::string beatType) { _beatType = std::move(beatType); }

  private:
    std::string _beats;
    std::string _beatType;
};
