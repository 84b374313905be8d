// A long offline queue drained against the local backend: 3 000 Stave results, sent and
// removed while the frames run. The counters give the longest frame and the mean one; no
// frame should take over 50 ms.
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

namespace {

constexpr int kResults = 3000;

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

    double longest = 0, total = 0;
    int frames = 0;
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
        longest =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - submitted)
                .count();
        while (!CacheDataStave::Instance().GetNotSubmitBeanList().empty()) {
            web.waitForActivity(std::chrono::milliseconds(5));
            const auto start = std::chrono::steady_clock::now();
            engine.step();
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
            longest = std::max(longest, ms);
            total += ms;
            ++frames;
        }
    }
    state.counters["longest_frame_ms"] = longest;
    state.counters["mean_frame_ms"] = frames > 0 ? total / frames : 0;
    state.counters["frames"] = frames;
    state.counters["stored"] = static_cast<double>(server.store().results("stave").size());

    CacheDataStave::ResetForTests();
    CacheDataUser::ResetForTests();
    server.stop();
}
BENCHMARK(BM_DrainQueue)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
