/*
 * Computes MD5 digests of a text or a file through OpenSSL's EVP interface and writes them as
 * lowercase hex. Both public functions feed one local Md5 object and take its digest once, and a
 * hashing failure comes out as an empty string.
 */
#include "foundation/Util/MD5Util.h"

#include <openssl/evp.h>

#include <array>
#include <fstream>
#include <memory>

namespace {

using Digest = std::array<unsigned char, 16>;

// ok_ remembers the first failure: later add calls then do nothing and finish returns false, so
// callers need to check finish alone.
class Md5 {
  public:
    Md5() : ctx_(EVP_MD_CTX_new(), &EVP_MD_CTX_free) {
        ok_ = ctx_ && EVP_DigestInit_ex(ctx_.get(), EVP_md5(), nullptr) == 1;
    }
    void add(const void* data, std::size_t size) {
        ok_ = ok_ && EVP_DigestUpdate(ctx_.get(), data, size) == 1;
    }
    bool finish(Digest& out) {
        unsigned int size = 0;
        return ok_ && EVP_DigestFinal_ex(ctx_.get(), out.data(), &size) == 1 && size == out.size();
    }

  private:
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx_;
    bool ok_ = false;
};

std::string hex(const unsigned char* bytes, std::size_t count) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        out += kDigits[bytes[i] >> 4];
        out += kDigits[bytes[i] & 0xF];
    }
    return out;
}

}  // namespace

std::string MD5Util::Encrypt(std::string_view source, int length) {
    if (source.empty())
        return {};
    Md5 md5;
    md5.add(source.data(), source.size());
    Digest digest;
    if (!md5.finish(digest))
        return {};
    // Skipping 4 bytes and taking 8 gives hex digits 8 to 23 of the full text, counted from 0.
    if (length == 16)
        return hex(digest.data() + 4, 8);
    return hex(digest.data(), digest.size());
}

std::string MD5Util::AbstractFile(const std::filesystem::path& fileName) {
    std::ifstream in(fileName, std::ios::binary);
    if (!in)
        return {};
    Md5 md5;
    std::array<char, 8192> buffer;
    // The last read usually falls short and fails, but gcount still holds its bytes: a 10000-byte
    // file gives 8192, then 1808.
    while (in.read(buffer.data(), buffer.size()) || in.gcount() > 0)
        md5.add(buffer.data(), static_cast<std::size_t>(in.gcount()));
    // End of file also stops the loop; bad singles out a real read error, so a partial digest is
    // not returned.
    if (in.bad())
        return {};
    Digest digest;
    return md5.finish(digest) ? hex(digest.data(), digest.size()) : std::string{};
}
