#pragma once

#include <array>
#include <string>
#include <string_view>

// The three songs shipped with the app, which the song list offers when the backend's list
// cannot be had and the course list always offers. Their score files are this fixed table:
// nothing a server sends ever names a shipped file.
struct BuiltInScore {
    const char* id;
    const char* name;
    const char* author;  // the composer, as the score file names it
    const char* file;    // after the shipped-data path
};

class BuiltInScores {
  public:
    static constexpr const char* kMode = "01|C|0|0";
    static constexpr int kVersion = 1;
    static constexpr int kDifficulty = 1;

    static const std::array<BuiltInScore, 3>& All();
    // "<shipped-data folder>/<file>", the address a built-in song or course is known by.
    static std::string Address(const BuiltInScore& score);
    // The entry whose file a local address names (any folder, since the data folder of an
    // earlier run may have moved); none for a web address or any other file.
    static const BuiltInScore* ForAddress(std::string_view address);
};
