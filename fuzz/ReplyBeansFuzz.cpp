/*
 * Treats the fuzzer's bytes as a reply, finds its `result` and hands that one value to each bean
 * reader named in the entry point. Text that is no envelope, or has no `result`, ends the run
 * early. A bean that reads must survive being written and read again, while the list and profile
 * readers run with their answers dropped.
 */
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "foundation/Bean/BeanJson.h"
#include "foundation/Bean/ChordBean.h"
#include "foundation/Bean/CourseBean.h"
#include "foundation/Bean/CourseDataBean.h"
#include "foundation/Bean/InformationCollect.h"
#include "foundation/Bean/NoticeBean.h"
#include "foundation/Bean/ProfileTop10Bean.h"
#include "foundation/Bean/RankingBean.h"
#include "foundation/Bean/RhythmBean.h"
#include "foundation/Bean/RhythmLevelBean.h"
#include "foundation/Bean/ShareLogBean.h"
#include "foundation/Bean/SingleBean.h"
#include "foundation/Bean/SongBean.h"
#include "foundation/Bean/SongDataBean.h"
#include "foundation/Bean/StaveBean.h"
#include "foundation/Bean/UserInfoBean.h"
#include "foundation/Http/ResponseEnvelope.h"

namespace {

// A record read from a reply is written and read back unchanged.
template <class Bean>
void ReadAndRoundTrip(const nlohmann::json& value) {
    Bean bean;
    if (!BeanJson::FromJson(value, bean)) {
        return;
    }
    const nlohmann::json written = BeanJson::ToJson(bean);
    Bean again;
    // A refusal of the first read is fine, but one here aborts, since the bean wrote this JSON
    // itself. Comparing JSON with JSON needs no equality operator on the beans.
    if (!BeanJson::FromJson(written, again) || BeanJson::ToJson(again) != written) {
        std::abort();
    }
}

// The comma folds run left to right over the pack, so adding a type to the call covers both its
// single and its list reader.
template <class... Beans>
void ReadAs(const nlohmann::json& value) {
    (ReadAndRoundTrip<Beans>(value), ...);
    (BeanJson::ListFromJson<Beans>(value), ...);
}

}  // namespace

// Every record of the foundation read out of any reply's `result`, alone and as a list, and
// the profile's table rows.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto envelope = ResponseEnvelope::ParseObject(text);
    if (!envelope) {
        return 0;
    }
    ResponseEnvelope::MemberText(*envelope, "message");
    const auto result = envelope->find("result");
    if (result == envelope->end()) {
        return 0;
    }
    ReadAs<ChordBean, CourseBean, CourseDataBean, InformationCollect, NoticeBean, RankingBean,
           RhythmBean, RhythmLevelBean, ShareLogBean, SingleBean, SongBean, SongDataBean, StaveBean,
           UserInfoBean>(*result);
    // A constant time instead of the clock keeps a failing input repeatable.
    ProfileTop10Bean::GetProfileTop10PO(*result, LocalDateTime(2026, 12, 30, 12, 0, 0));
    return 0;
}
