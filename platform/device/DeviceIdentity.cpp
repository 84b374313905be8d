/*
 * Works out the identifier on first request and keeps it for later calls. The machine id is tried
 * first, then a random id stored in the data folder. An empty string means failure at each step,
 * so if both sources fail nothing is cached and the next call tries again.
 */
#include "platform/device/DeviceIdentity.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <system_error>

namespace device {

namespace {

std::string hex(const unsigned char* bytes, std::size_t size) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        // High half first: the byte 0xa7 becomes "a7".
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 0xf];
    }
    return text;
}

std::string readTrimmed(const std::filesystem::path& file) {
    std::ifstream in(file);
    // A file that cannot be opened reads as empty, which callers treat like a missing id.
    std::string text(std::istreambuf_iterator<char>(in), {});
    const auto space = [](unsigned char c) { return std::isspace(c) != 0; };
    // base() of the reverse search points just past the last non-space character. For text of
    // nothing but spaces it is begin(), so the whole string goes.
    text.erase(std::find_if_not(text.rbegin(), text.rend(), space).base(), text.end());
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), space));
    return text;
}

bool isHex(const std::string& text, std::size_t length) {
    // Upper-case digits are refused, as hex() writes only lower-case ones.
    return text.size() == length && std::all_of(text.begin(), text.end(), [](unsigned char c) {
               return std::isdigit(c) || (c >= 'a' && c <= 'f');
           });
}

}  // namespace

DeviceIdentity::DeviceIdentity(std::string appId, std::filesystem::path dataFolder,
                               std::filesystem::path machineIdFile)
    : appId_(std::move(appId)),
      dataFolder_(std::move(dataFolder)),
      machineIdFile_(std::move(machineIdFile)) {}

const std::string& DeviceIdentity::uniqueIdentifier() {
    if (identifier_.empty()) {
        identifier_ = fromMachineId();
    }
    if (identifier_.empty()) {
        identifier_ = storedRandomId();
    }
    return identifier_;
}

std::string DeviceIdentity::fromMachineId() const {
    const std::string machineId = readTrimmed(machineIdFile_);
    if (machineId.empty()) {
        return "";
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    // The program's id is the key and the machine id the message; the 32-byte digest becomes 64
    // digits.
    if (HMAC(EVP_sha256(), appId_.data(), static_cast<int>(appId_.size()),
             reinterpret_cast<const unsigned char*>(machineId.data()), machineId.size(), digest,
             &size) == nullptr) {
        return "";
    }
    return hex(digest, size);
}

std::string DeviceIdentity::storedRandomId() const {
    const std::filesystem::path file = dataFolder_ / kFileName;
    // A stored id that was cut short or altered fails this check and is replaced by a new one. The
    // 32 digits match the 16 random bytes made below.
    if (std::string stored = readTrimmed(file); isHex(stored, 32)) {
        return stored;
    }
    unsigned char bytes[16];
    if (RAND_bytes(bytes, sizeof bytes) != 1) {
        return "";
    }
    const std::string made = hex(bytes, sizeof bytes);
    // Written beside and renamed into place, so a crash never leaves half an id to read.
    std::error_code ignored;
    std::filesystem::create_directories(dataFolder_, ignored);
    const std::filesystem::path temporary = file.string() + ".tmp";
    {
        // The inner block ends the stream's life, which flushes and closes the file before the
        // rename.
        std::ofstream out(temporary, std::ios::trunc);
        out << made << '\n';
    }
    // A failed rename is ignored, and the caller still gets the new id for this run.
    std::filesystem::rename(temporary, file, ignored);
    return made;
}

}  // namespace device
