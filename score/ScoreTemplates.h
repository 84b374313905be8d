#pragma once

namespace engine {
class Engine;
}
class CommonParams;

// The object templates the notation views instantiate: a music glyph, a line, a tie and the
// finger-number label. Scene builders register them; a mode names them in CommonParams when
// its scene starts.
class ScoreTemplates {
  public:
    static constexpr const char* kSymbol = "Matrices/SymbolMatrice";
    static constexpr const char* kLine = "Matrices/LineMatrice";
    static constexpr const char* kTiedLine = "Matrices/TiedLine";
    static constexpr const char* kFinger = "Matrices/FingerMatrice";

    static void Register(engine::Engine& engine);
    // Names the glyph, line and tie templates as the ones the views use.
    static void SetShared(CommonParams& commonParams);
};
