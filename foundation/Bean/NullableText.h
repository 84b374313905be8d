#pragma once

#include <optional>
#include <string>

// A record's text field: the records tell a missing value (null) from an empty one, because
// the endpoints send a default or leave a field out only when it is missing.
using NullableText = std::optional<std::string>;
