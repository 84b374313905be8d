#pragma once

#include <string>

#include "foundation/CacheData/CacheDataChord.h"
#include "foundation/CacheData/CacheDataCourse.h"
#include "foundation/CacheData/CacheDataNotice.h"
#include "foundation/CacheData/CacheDataOther.h"
#include "foundation/CacheData/CacheDataRhythm.h"
#include "foundation/CacheData/CacheDataSingle.h"
#include "foundation/CacheData/CacheDataSong.h"
#include "foundation/CacheData/CacheDataStave.h"
#include "foundation/CacheData/CacheDataUser.h"
#include "foundation/CacheData/CacheUserParameter.h"
#include "foundation/Http/KestraNetworkManager.h"
#include "tests/support/AppSceneFixture.h"

// What one caller heard from the server.
struct Heard {
    bool called = false;
    bool ok = false;
    std::string text;
    int calls = 0;

    actionResult callback() {
        return [this](bool success, const std::string& reply) {
            called = true;
            ok = success;
            text = reply;
            ++calls;
        };
    }
};

// The app's services with an engine of two empty scenes, for the backend client, its queues
// and the stores (the stores' caches all at hand).
class AppFixture : public testing_support::AppSceneFixture {
  protected:
    AppFixture() {
        engine().registerScene("First", [](engine::Engine&) {});
        engine().registerScene("Second", [](engine::Engine&) {});
        engine().loadScene("First");
    }

    // Waits until the backend has received `count` requests in all.
    bool receivedAtLeast(std::size_t count) {
        return waitFor([&] { return backend.received().size() >= count; });
    }

    bool stalledAtLeast(std::size_t count) {
        return waitFor([&] { return backend.stalledCount() >= count; });
    }
};
