#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "platform/engine/Routine.h"

// Fetches the score text of a song or course. A built-in one is read from the shipped data
// by its fixed file; any other comes from its http or https address, without the login token
// and at most XmlParser::kMaxTextBytes long. A text the score reader cannot take counts as a
// failed fetch. The download belongs to the scene that asked: when that scene goes, so does
// the request, and the routine with its component.
class ScoreFetch {
  public:
    // (true, text) or (false, why not).
    using Done = std::function<void(bool ok, const std::string& text)>;
    static constexpr std::size_t kMaxAddressBytes = 2048;

    // "" when a score may be downloaded from the address, else why not.
    static std::string AddressRefusal(const std::string& address);
    // "" when the score reader takes a fetched text, else why not.
    static std::string ReaderRefusal(const std::string& text);
    // Runs inside the caller's routine; done is called once the fetch ended.
    static engine::Routine Fetch(std::string address, Done done);
};
