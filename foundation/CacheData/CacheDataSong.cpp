/*
 * Returns the shared SongHttp instance as the IZqHttp for Song results.
 */
#include "foundation/CacheData/CacheDataSong.h"

#include "foundation/Http/SongHttp.h"

IZqHttp* CacheDataSong::GetZqHttp() {
    return &SongHttp::Instance();
}
