/*
 * Decides whether a list row's values may become a record; the tests run left to right, so each
 * text is known to be present before it is dereferenced.
 */
#include "score/SongDataRow.h"

#include "score/ModeAndKey.h"
#include "score/ScoreFetch.h"

bool SongDataRow::Accepted(const NullableText& id, const NullableText& mode,
                           const NullableText& songUrl, int difficulty) {
    return id && !id->empty() && id->size() <= kMaxIdBytes && mode &&
           ModeAndKey::Parse(*mode).has_value() && songUrl &&
           ScoreFetch::AddressRefusal(*songUrl).empty() && difficulty >= 0 &&
           difficulty <= kMaxStars;
}
