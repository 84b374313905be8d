#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// MD5 names for cached files.
class MD5Util {
  public:
    // Lowercase hex MD5 of the UTF-8 bytes of source: with length 16 the middle 16 digits
    // (digest bytes 4 to 11), with any other length all 32. "" for an empty source.
    static std::string Encrypt(std::string_view source, int length);
    // Lowercase hex MD5 of a file's content; "" when it cannot be read.
    static std::string AbstractFile(const std::filesystem::path& fileName);
};
