/*
 * Returns the shared SingleHttp instance as the IZqHttp for Single results.
 */
#include "foundation/CacheData/CacheDataSingle.h"

#include "foundation/Http/SingleHttp.h"

IZqHttp* CacheDataSingle::GetZqHttp() {
    return &SingleHttp::Instance();
}
