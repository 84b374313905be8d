#pragma once

#include <functional>
#include <string>

// The answer of a popup: yes or no, and the text the user typed ("" when none).
using PopupCallBack = std::function<void(bool yes, const std::string& input)>;
