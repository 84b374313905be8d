#pragma once

#include <string>

// A per-member settings key: name, suffix and the current member id, joined without
// separators. The id is read at every use, so logging in or out switches the whole set.
class MemberScopedKey {
  public:
    static std::string Build(const std::string& name, const std::string& suffix);
};
