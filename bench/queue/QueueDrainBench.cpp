// A long offline queue drained against the local backend: 3 000 Stave results, sent and
// removed while the frames run. The counters give the longest, median, 99th percentile and
// mean frame and the whole drain's time; no frame should take over 50 ms.
#include <benchmark/benchmark.h>

#include "foundation/CacheData/CacheDataStave.h"
#include "foundation/CacheData/CacheDataUser.h"
#include "foundation/Http/KestraNetworkManager.h"
#include "platform/engine/Engine.h"
#include "platform/net/WebClient.h"
#include "platform/services/Services.h"
#include "tests/backend/TestBackend.h"
#include "tests/support/TestStores.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

constexpr int kResults = 3000;

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// The frame time below which the given fraction of the frames lie.
double percentile(std::vector<double> frames, double fraction) {
    if (frames.empty()) {
        return 0;
    }
    const auto at = frames.begin() + static_cast<std::ptrdiff_t>(fraction * (frames.size() - 1));
    std::nth_element(frames.begin(), at, frames.end());
    return *at;
}

void BM_DrainQueue(benchmark::State& state) {
    TestStores stores;
    store::SaveData& saveData = stores.saveData();
    net::WebClient web;
    backend::TestBackend server;
    server.start();
    KestraNetworkManager::setServerBaseUrl(server.baseUrl());
    engine::Engine engine;
    engine.addHook(engine::Engine::Hook::BeforeUpdate, [&web] { web.pump(); });
    engine.registerScene("Queue", [](engine::Engine&) {});
    engine.loadScene("Queue");
    platform::Services services;
    services.engine = &engine;
    services.web = &web;
    stores.install(services);

    const auto [member, token] = server.seedMember("open-bench");
    UserInfoBean user;
    user.Id(member);
    CacheDataUser::Instance().setUser(user);
    CacheDataUser::Instance().setXAccessToken(token);

    std::vector<double> frames;
    double drain = 0;
    for (auto _ : state) {
        std::vector<StaveBean> beans(kResults);
        for (StaveBean& bean : beans) {
            bean.MemberId(member);
            bean.ModeKey("01|C|0|0");
            bean.Level("2");
            bean.StudyRightNote(5);
        }
        saveData.setJson(CacheDataStave::Instance().esKey, BeanJson::ListToJson(beans));
        // The submit runs inside a frame in the program, so it counts as one.
        const auto submitted = std::chrono::steady_clock::now();
        CacheDataStave::Instance().CacheDataHttpSubmit();
        frames.push_back(msSince(submitted));
        // The stored text, not the parsed list, so the check costs the drain little.
        while (saveData.getJsonText(CacheDataStave::Instance().esKey) != "[]") {
            web.waitForActivity(std::chrono::milliseconds(5));
            const auto start = std::chrono::steady_clock::now();
            engine.step();
            frames.push_back(msSince(start));
        }
        drain = msSince(submitted);
    }
    double total = 0;
    for (double ms : frames) {
        total += ms;
    }
    state.counters["longest_frame_ms"] = *std::max_element(frames.begin(), frames.end());
    state.counters["median_frame_ms"] = percentile(frames, 0.5);
    state.counters["p99_frame_ms"] = percentile(frames, 0.99);
    state.counters["mean_frame_ms"] = total / static_cast<double>(frames.size());
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["drain_s"] = drain / 1000;
    state.counters["stored"] = static_cast<double>(server.store().results("stave").size());

    CacheDataStave::ResetForTests();
    CacheDataUser::ResetForTests();
    server.stop();
}
BENCHMARK(BM_DrainQueue)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
