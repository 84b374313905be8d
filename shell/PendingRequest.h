#pragma once

#include <cstdint>
#include <optional>

// A request whose reply is awaited, so that a second press of its button does nothing. The
// mark belongs to the scene that posted the request: a scene change drops such requests
// without a reply, and with them the mark.
class PendingRequest {
  public:
    bool pending() const;
    void begin();
    void end() { scene_.reset(); }

  private:
    std::optional<std::uint64_t> scene_;
};
