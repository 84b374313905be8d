#pragma once

#include <array>
#include <string>

#include "foundation/Http/ActionResult.h"
#include "foundation/Http/RankingHttp.h"
#include "shell/RankingParams.h"

// The ranked modes, in the order of the popups' tabs and of the ranking box's module values.
enum class moduleName { single = 0, rhythm = 1, stave = 2, song = 3, chord = 4 };

// What a mode's rankings ask the server for and how its tabs are labelled.
struct RankingMode {
    using Request = void (RankingHttp::*)(actionResult);

    const char* rankingKey;      // the own master place in RankingParams
    const char* hardWorkingKey;  // the own hard-working place
    Request list;                // the top 100 of both kinds
    Request mySelf;              // the own places, for the ranking box (none for rhythm)
    const char* tabEvent;        // after "高手榜-" or "肝帝榜-" (none for single)
    const char* hardWorkingTitle1;
    const char* hardWorkingTitle2;
};

class RankingModes {
  public:
    static constexpr int kCount = 5;

    static const RankingMode& Of(moduleName mode);
    // The first tab of a popup from its opener's message: "" or "1" Single, "2" Rhythm,
    // "3" Stave, "4" Song, "5" Chord; anything else opens the first tab.
    static moduleName FromMessage(const std::string& message);
};
