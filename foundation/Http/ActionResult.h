#pragma once

#include <functional>
#include <string>

// What a caller of the server hears: one call with the outcome and a text (the reply's body
// on success, else the server's message or the transport's error).
using actionResult = std::function<void(bool, const std::string&)>;
