/*
 * Sets up the app for one scene test and takes it down again. The constructor clears shared state,
 * installs a services table that points at the fixture's own members, starts the test backend and
 * directs the app's requests to it. Answers come in through the web client, which is pumped before
 * each frame's update, so the waiting helpers must keep running frames. TearDown unloads the scene
 * first, and the destructor then clears the singletons once more.
 */
#include "tests/support/AppSceneFixture.h"

#include <chrono>
#include <cstdlib>
#include <utility>

#include "Pitch/GetMultiPitchComponent.h"
#include "foundation/Bean/UserInfoBean.h"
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
#include "foundation/Util/CommonParams.h"
#include "platform/canvas/CanvasRenderer.h"
#include "platform/render/Frame.h"
#include "platform/render/ImageCodec.h"
#include "platform/ui/Canvas.h"
#include "score/BaseCommonParamsFlow.h"
#include "score/DrawSymbol/ParamsGetter.h"
#include "score/DrawSymbol/SymbolNoteUtil.h"

namespace testing_support {

AppSceneFixture::AppSceneFixture(engine::Vec2 window) : driver(window) {
    resetShared();
    platform::Services table;
    table.engine = &driver.engine();
    table.screen = &screen;
    table.web = &web;
    table.shippedFiles = &shipped;
    table.analytics = &analytics;
    stores.install(table);
    pumpEachFrame([this] { web.pump(); });
    driver.engine().registerScene(kEmptyScene, [](engine::Engine&) {});
    // Made after the services table is in place and dropped in the destructor before the
    // singletons are reset.
    links = std::make_unique<app::FoundationLinks>(analytics, microphone, host);
    EXPECT_TRUE(backend.start());
    KestraNetworkManager::setServerBaseUrl(backend.baseUrl());
}

void AppSceneFixture::TearDown() {
    backend.releaseStalled();
    driver.engine().loadScene(kEmptyScene);
    // A frame is run so that the change of scene happens here, while the members of a derived
    // fixture still exist.
    driver.frames(1);
}

AppSceneFixture::~AppSceneFixture() {
    backend.stop();
    links.reset();
    // The address is static state, so without this a later user would still be sent to the backend
    // just stopped.
    KestraNetworkManager::setServerBaseUrl(KestraNetworkManager::DEFAULT_SERVER_BASE_URL);
    resetSingletons();
}

void AppSceneFixture::resetShared() {
    CommonParams::ResetForTests();
    // Follows the reset, so that it holds whatever value the reset leaves.
    CommonParams::IS_NEW_PITCH = false;
    BaseCommonParamsFlow::ResetForTests();
    CacheUserParameter::ResetForTests();
    CacheDataUser::ResetForTests();
    CacheDataOther::ResetForTests();
    CacheDataNotice::ResetForTests();
    CacheDataSingle::ResetForTests();
    CacheDataStave::ResetForTests();
    CacheDataSong::ResetForTests();
    CacheDataChord::ResetForTests();
    CacheDataRhythm::ResetForTests();
    CacheDataCourse::ResetForTests();
    ParamsGetter::ResetForTests();
    SymbolNoteUtil::ResetForTests();
    GetMultiPitchComponent::ResetStaticsForTests();
}

void AppSceneFixture::resetSingletons() {
    resetShared();
    // These are plain function pointers without captured state, so they can still be called from
    // the base destructor, after the derived fixture has gone.
    for (auto reset : resets_) {
        reset();
    }
}

void AppSceneFixture::alsoReset(std::initializer_list<void (*)()> resets) {
    for (auto reset : resets) {
        reset();
        resets_.push_back(reset);
    }
}

void AppSceneFixture::addServices(const std::function<void(platform::Services&)>& add) {
    // Changes a copy of the current table and installs it whole, which keeps the services already
    // there.
    platform::Services table = platform::Services::current();
    add(table);
    platform::Services::install(std::move(table));
}

void AppSceneFixture::pumpEachFrame(std::function<void()> work) {
    driver.engine().addHook(engine::Engine::Hook::BeforeUpdate, std::move(work));
}

std::string AppSceneFixture::logIn(const std::string& openId, const std::string& nickName) {
    const auto [id, token] = backend.seedMember(openId, nickName);
    UserInfoBean user;
    user.Id(id);
    user.OpenId(openId);
    user.NickName(nickName);
    CacheDataUser::Instance().setUser(user);
    // The token comes from the same seeding as the id, so the device and the backend agree on who
    // is logged in.
    CacheDataUser::Instance().setXAccessToken(token);
    return id;
}

bool AppSceneFixture::waitFor(const std::function<bool()>& done) {
    // Measured in real time, since the backend answers in real time while the frames run on a
    // virtual clock. The condition is tested before the deadline, so one that comes true late
    // still counts.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        web.waitForActivity(std::chrono::milliseconds(5));
        driver.frames(1);
    }
    return true;
}

void AppSceneFixture::settle() {
    waitFor([this] { return web.pending() == 0; });
    // Two more frames for work that the handlers of the last answers left to a later frame.
    driver.frames(2);
}

void AppSceneFixture::shoot(const std::string& name) {
    const char* dir = std::getenv("SR_SCREENSHOT_DIR");
    if (!dir) {
        return;
    }
    auto opened = canvas::CanvasRenderer::open();
    // A failed ASSERT returns from this function only; the calling test goes on, marked as failed.
    ASSERT_TRUE(opened.renderer) << opened.error;
    for (auto* c : driver.engine().findObjectsOfType<ui::Canvas>()) {
        c->fitToScreen();
    }
    const engine::Vec2 size = driver.engine().screenSize();
    render::Frame frame(static_cast<int>(size.x), static_cast<int>(size.y));
    opened.renderer->draw(driver.engine(), frame, render::Color::white());
    std::string error;
    EXPECT_TRUE(render::writePngFile(render::Texture::fromFrame(frame),
                                     std::string(dir) + "/" + name + ".png", &error))
        << error;
}

}  // namespace testing_support
