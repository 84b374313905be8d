/*
 * Returns the shared StaveHttp instance as the IZqHttp for Stave results.
 */
#include "foundation/CacheData/CacheDataStave.h"

#include "foundation/Http/StaveHttp.h"

IZqHttp* CacheDataStave::GetZqHttp() {
    return &StaveHttp::Instance();
}
