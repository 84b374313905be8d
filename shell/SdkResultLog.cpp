/*
 * Writes one log line for a cancelled or failed SDK answer and nothing for any other state; a
 * missing stack or message is logged as empty text.
 */
#include "shell/SdkResultLog.h"

#include "platform/services/Log.h"
#include "shell/ReplyFields.h"

void SdkResultLog::Unfinished(device::ShareSdk::State state, const nlohmann::json& result) {
    using State = device::ShareSdk::State;
    if (state == State::Cancel) {
        platform::Log::write("cancel !");
    } else if (state == State::Fail) {
        platform::Log::write("fail! throwable stack = " + ReplyFields::Text(result, "stack") +
                             "; error msg = " + ReplyFields::Text(result, "msg"));
    }
}
