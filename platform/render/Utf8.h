#pragma once

#include <cstddef>
#include <string_view>

namespace render {

// Decodes the code point at pos and moves pos past it; malformed bytes give U+FFFD.
char32_t nextCodePoint(std::string_view text, std::size_t& pos);

}  // namespace render
