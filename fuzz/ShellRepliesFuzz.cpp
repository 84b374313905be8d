#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "shell/InitApplication.h"
#include "shell/RankingParams.h"
#include "shell/ReplyFields.h"

namespace {

void ReadMembers(const nlohmann::json& value) {
    ReplyFields::Integer(value);
    ReplyFields::Decimal(value);
    if (!value.is_object()) {
        return;
    }
    for (const auto& [name, member] : value.items()) {
        ReplyFields::Text(value, name.c_str());
        ReplyFields::Integer(value, name.c_str());
        ReplyFields::Decimal(value, name.c_str());
    }
}

}  // namespace

// The shell's reply readers on any text: the reply fields of `result` and of each of its
// members, the own-ranking reply, the version reply and the cache-data reply (no services
// are installed, so what they would store goes nowhere).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (const auto result = ReplyFields::Result(text)) {
        ReadMembers(*result);
        if (result->is_object() || result->is_array()) {
            for (const auto& member : *result) {
                ReadMembers(member);
            }
        }
    }
    std::map<std::string, RankingBean> rankings;
    RankingParams::Read(text, rankings);
    InitApplication::Instance().checkVersionCallBack(true, text);
    InitApplication::getCacheDataCallBack(true, text);
    return 0;
}
