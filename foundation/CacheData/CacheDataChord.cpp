/*
 * Returns the shared ChordHttp instance wherever this cache needs an IZqHttp.
 */
#include "foundation/CacheData/CacheDataChord.h"

#include "foundation/Http/ChordHttp.h"

IZqHttp* CacheDataChord::GetZqHttp() {
    return &ChordHttp::Instance();
}
