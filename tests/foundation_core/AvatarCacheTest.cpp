/*
 * Runs the image loader against a local HTTP server that counts its requests, which shows whether
 * an image came from memory, from the saved file or over the network. load() starts the loader's
 * routine on a scene component and steps the engine until a texture arrives or no routine is left.
 * newRun() drops the loader but keeps the data folder, which stands for restarting the app. The
 * last test does the same with a real second process, which runs the disabled test of this binary.
 */
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "foundation/Util/LoadImageManager.h"
#include "foundation/Util/MD5Util.h"
#include "platform/engine/Engine.h"
#include "platform/net/WebClient.h"
#include "platform/render/ImageCodec.h"
#include "platform/services/Services.h"
#include "tests/net/LocalServer.h"
#include "tests/support/TempFolder.h"

using engine::Engine;

namespace {

class Screen : public engine::Component {};

class AvatarCache : public ::testing::Test {
  protected:
    AvatarCache() {
        const render::Texture avatar = render::Texture::solid({200, 30, 30, 255}, 2, 2);
        const std::vector<std::uint8_t> png = render::encodePng(avatar);
        const std::string body(png.begin(), png.end());
        // body is captured by value because it is a local of the constructor, while the handler
        // runs long after it.
        server.routes().Get("/a.png", [this, body](const httplib::Request&, httplib::Response& r) {
            count("/a.png");
            r.set_content(body, "image/png");
        });
        // The reply itself succeeds, so a load of this path can fail only once the body is taken
        // for an image.
        server.routes().Get("/text.png", [this](const httplib::Request&, httplib::Response& r) {
            count("/text.png");
            r.set_content("not an image", "text/plain");
        });
        server.start();
        platform::Services services;
        services.web = &web;
        previous_ = platform::Services::install(std::move(services));
        // Nothing else pumps the client, so without this hook the replies would not reach the
        // waiting routine.
        engine.addHook(Engine::Hook::BeforeUpdate, [this] { web.pump(); });
        engine.registerScene("Profile",
                             [](Engine& e) { e.create("Screen").addComponent<Screen>(); });
        engine.loadScene("Profile");
        newRun();
    }
    ~AvatarCache() override {
        engine.loadScene("Profile");  // routines go before the manager they run in
        LoadImageManager::ResetForTests();
        platform::Services::install(std::move(previous_));
    }

    // The next run of the app: a new manager over the same data folder.
    void newRun(const std::filesystem::path& dataFolder = {}) {
        LoadImageManager::ResetForTests();
        LoadImageManager::Instance().SetPersistentDataPath(dataFolder.empty() ? folder.path()
                                                                              : dataFolder);
    }

    // Loads url from a screen's routine; the image, or none when the load ends without one.
    std::optional<render::Texture> load(const std::string& url) {
        // An image answered from memory is set within startRoutine, and the loop below then makes
        // no round. A failed load leaves the loop as soon as its routine ends, so the 400 rounds,
        // about two seconds of 5 ms waits, are only a limit for a load that hangs.
        std::optional<render::Texture> got;
        auto* screen = engine.find("Screen")->getComponent<Screen>();
        screen->startRoutine(LoadImageManager::Instance().LoadImage(
            url, [&](const render::Texture& t) { got = t; }));
        for (int i = 0; i < 400 && !got && engine.routineCount() > 0; ++i) {
            web.waitForActivity(std::chrono::milliseconds(5));
            engine.step();
        }
        return got;
    }
    int requests(const std::string& path) {
        std::lock_guard hold(mutex_);
        // A path that was never requested gets a new entry of 0.
        return counts_[path];
    }
    std::filesystem::path pics() const { return folder.path() / "pics"; }
    // The existence check comes first because is_empty throws for a path that does not exist.
    bool picsEmpty() const {
        return !std::filesystem::exists(pics()) || std::filesystem::is_empty(pics());
    }

    TempFolder folder;
    LocalServer server;
    net::WebClient web;
    // Declared after web and so destroyed before it, since the engine's hook refers to web.
    Engine engine;

  private:
    // The server's handlers run on its own threads while the test reads the counts, so both sides
    // take the mutex.
    void count(const std::string& path) {
        std::lock_guard hold(mutex_);
        ++counts_[path];
    }
    std::mutex mutex_;
    std::map<std::string, int> counts_;
    platform::Services previous_;
};

TEST_F(AvatarCache, DownloadsOnceSavesAndAnswersFromMemory) {
    const std::string url = server.url("/a.png");
    auto first = load(url);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->width(), 2);
    EXPECT_EQ(requests("/a.png"), 1);
    EXPECT_TRUE(std::filesystem::exists(pics() / (MD5Util::Encrypt(url, 32) + ".png")));

    // answered within the call, before any frame
    std::optional<render::Texture> second;
    engine.find("Screen")->getComponent<Screen>()->startRoutine(
        LoadImageManager::Instance().LoadImage(url, [&](const render::Texture& t) { second = t; }));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->row(0), first->row(0));  // the same pixels, shared
    EXPECT_EQ(requests("/a.png"), 1);
}

TEST_F(AvatarCache, ImageSavedInAnEarlierRunNeedsNoRequest) {
    const std::string url = server.url("/a.png");
    ASSERT_TRUE(load(url));
    // Without the new run the second load would be answered from memory and the saved file would
    // not be read.
    newRun();
    auto again = load(url);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->width(), 2);
    EXPECT_EQ(requests("/a.png"), 1);
}

TEST_F(AvatarCache, UnreadableSavedFileFallsThroughToTheNetwork) {
    const std::string url = server.url("/a.png");
    std::filesystem::create_directories(pics());
    // The broken file has the very name the loader looks up: the hash of the whole URL plus the
    // extension.
    std::ofstream(pics() / (MD5Util::Encrypt(url, 32) + ".png")) << "broken";
    ASSERT_TRUE(load(url));
    EXPECT_EQ(requests("/a.png"), 1);
}

TEST_F(AvatarCache, FailedDownloadsCallNothingAndSaveNothing) {
    // Three ways to fail: a path without a route, a body that is no image, and a scheme other than
    // HTTP.
    for (const std::string& url : {server.url("/missing.png"), server.url("/text.png"),
                                   std::string("ftp://127.0.0.1/a.png")}) {
        EXPECT_FALSE(load(url)) << url;
        // No routine left means the load ended by itself and did not just run out of rounds.
        EXPECT_EQ(engine.routineCount(), 0u) << url;
    }
    EXPECT_TRUE(picsEmpty());
    EXPECT_FALSE(load(server.url("/text.png")));
    EXPECT_EQ(requests("/text.png"), 2);  // nothing was kept in memory either
}

// The second process of the test below: loads the image its parent saved, from the parent's
// data folder; its parent's server sees whether it asked the network.
TEST_F(AvatarCache, DISABLED_SecondProcessLoadsTheSavedImage) {
    const char* dataFolder = std::getenv("SR_AVATAR_DATA");
    const char* url = std::getenv("SR_AVATAR_URL");
    // The parent sets both variables; started by hand without them, the test fails here.
    ASSERT_TRUE(dataFolder && url);
    newRun(dataFolder);
    auto image = load(url);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 2);
}

TEST_F(AvatarCache, ImageSavedByOneProcessIsShownByTheNextWithoutARequest) {
    const std::string url = server.url("/a.png");
    ASSERT_TRUE(load(url));
    ASSERT_EQ(requests("/a.png"), 1);

    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        env.emplace_back(*e);
    env.push_back("SR_AVATAR_DATA=" + folder.path().string());
    env.push_back("SR_AVATAR_URL=" + url);
    std::vector<char*> envp;
    // The pointers are taken after the last push_back, because a growing vector moves its strings
    // and would leave earlier pointers dangling.
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string self = "/proc/self/exe";
    std::string filter = "--gtest_filter=AvatarCache.DISABLED_SecondProcessLoadsTheSavedImage";
    // Without this flag the disabled test is skipped even when the filter names it.
    std::string alsoDisabled = "--gtest_also_run_disabled_tests";
    char* argv[] = {self.data(), filter.data(), alsoDisabled.data(), nullptr};
    pid_t child = 0;
    ASSERT_EQ(::posix_spawn(&child, self.c_str(), nullptr, nullptr, argv, envp.data()), 0);
    int status = 0;
    // The parent's server goes on answering while this call blocks, so a request from the child
    // would be counted.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(requests("/a.png"), 1);
}

}  // namespace
