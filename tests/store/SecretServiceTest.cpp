/*
 * Tests the secret store against a real D-Bus session bus, first with no secret service on it and
 * then with a keyring daemon. SetUp starts a private bus and points DBUS_SESSION_BUS_ADDRESS at
 * it, so the store finds this bus and not the user's. A test that needs the keyring starts it
 * afterwards with startKeyring, and TearDown ends both processes and puts the address back.
 */
#include "platform/store/SecretStore.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <thread>

// POSIX leaves the declaration of this variable to the program. The bus daemon is started with it,
// that is, with the test's own environment.
extern char** environ;

namespace {

using namespace std::chrono_literals;

constexpr const char* kDbusDaemon = "/usr/bin/dbus-daemon";
constexpr const char* kKeyring = "/usr/bin/gnome-keyring-daemon";

// A private session bus, without service activation, and optionally a keyring daemon on it;
// both are ended when the test ends.
class SecretServiceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (::access(kDbusDaemon, X_OK) != 0) {
            GTEST_SKIP() << "no dbus-daemon";
        }
        const auto socket = temp_.path() / "bus";
        std::ofstream(temp_.path() / "bus.conf")
            << "<busconfig><type>session</type><listen>unix:path=" << socket.string()
            << "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
               "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
               "<allow own=\"*\"/></policy></busconfig>\n";
        const std::string config = "--config-file=" + (temp_.path() / "bus.conf").string();
        bus_ = spawn({kDbusDaemon, config, "--nofork"}, environ, std::nullopt);
        // The daemon creates the socket some time after it is spawned. The wait is at most 200 *
        // 10 ms = 2 s, and the assertion below reports a bus that never came up.
        for (int i = 0; i < 200 && !std::filesystem::exists(socket); ++i) {
            std::this_thread::sleep_for(10ms);
        }
        ASSERT_TRUE(std::filesystem::exists(socket));
        address_ = "unix:path=" + socket.string();
        if (const char* old = std::getenv("DBUS_SESSION_BUS_ADDRESS")) {
            savedAddress_ = old;
        }
        ::setenv("DBUS_SESSION_BUS_ADDRESS", address_.c_str(), 1);
    }

    void TearDown() override {
        // The keyring goes first, as it is a client of the bus. A process that was not started has
        // the id -1, and kill with -1 would signal every process the user may signal, so the check
        // for a positive id must stay.
        for (pid_t child : {keyring_, bus_}) {
            if (child > 0) {
                ::kill(child, SIGTERM);
                ::waitpid(child, nullptr, 0);
            }
        }
        savedAddress_ ? ::setenv("DBUS_SESSION_BUS_ADDRESS", savedAddress_->c_str(), 1)
                      : ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }

    // Starts gnome-keyring's secret service on the bus with an unlocked login keyring of its
    // own, in the test's folder.
    bool startKeyring() {
        const auto home = temp_.path() / "home";
        const auto runtime = temp_.path() / "run";
        std::filesystem::create_directories(home / ".local" / "share");
        std::filesystem::create_directories(runtime);
        std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
        std::vector<std::string> env = {
            "DBUS_SESSION_BUS_ADDRESS=" + address_, "HOME=" + home.string(),
            "XDG_DATA_HOME=" + (home / ".local" / "share").string(),
            "XDG_RUNTIME_DIR=" + runtime.string(), "PATH=/usr/bin:/bin"};
        // envp only points into the strings of env, so env must not change or go away before spawn
        // returns. The list ends with a null pointer, as exec requires.
        std::vector<char*> envp;
        for (std::string& entry : env) {
            envp.push_back(entry.data());
        }
        envp.push_back(nullptr);
        // With --unlock the daemon reads the keyring's password from its standard input, which is
        // why an input is passed here and not for the bus.
        keyring_ = spawn({kKeyring, "--foreground", "--components=secrets", "--unlock"},
                         envp.data(), "keyring-password");
        return keyring_ > 0;
    }

  private:
    pid_t spawn(std::vector<std::string> args, char** envp, std::optional<std::string> input) {
        int pipeFds[2] = {-1, -1};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (input && ::pipe(pipeFds) == 0) {
            posix_spawn_file_actions_adddup2(&actions, pipeFds[0], 0);
            // The child must not keep the write end open, or it would never see the end of its own
            // input.
            posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
        } else {
            posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        }
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        std::vector<char*> argv;
        for (std::string& arg : args) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        pid_t child = -1;
        // posix_spawn returns an error number and does not set errno. The id is set back to -1 so
        // that TearDown skips it.
        if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp) != 0) {
            child = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        if (pipeFds[0] >= 0) {
            ::close(pipeFds[0]);
            // The few bytes fit in the pipe's buffer, so the write does not wait for the child to
            // read. Closing the write end afterwards ends the input.
            [[maybe_unused]] ssize_t n = ::write(pipeFds[1], input->data(), input->size());
            ::close(pipeFds[1]);
        }
        return child;
    }

  protected:
    TempFolder temp_;
    std::string address_;
    std::optional<std::string> savedAddress_;
    pid_t bus_ = -1;
    pid_t keyring_ = -1;
};

TEST_F(SecretServiceTest, ABusWithoutASecretServiceFallsBackToTheFileQuickly) {
    const auto start = std::chrono::steady_clock::now();
    auto opened = store::SecretStore::open(temp_.path(), "org.example.Test", 1s);
    // The bound is wider than the 1 s timeout passed to open, to allow for a slow machine, yet
    // still catches a call that hangs.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
    EXPECT_NE(opened.message.find("owner-only file"), std::string::npos) << opened.message;
}

TEST_F(SecretServiceTest, ARunningSecretServiceKeepsTheSecrets) {
    if (::access(kKeyring, X_OK) != 0) {
        GTEST_SKIP() << "no gnome-keyring-daemon";
    }
    ASSERT_TRUE(startKeyring());
    std::unique_ptr<store::SecretStore> secrets;
    // Until the keyring has registered on the bus, open falls back to the file. The message tells
    // the two apart, so a file store is dropped and the loop tries again after 100 ms, up to 30
    // times.
    for (int attempt = 0; attempt < 30 && !secrets; ++attempt) {
        auto opened = store::SecretStore::open(temp_.path(), "org.example.Test", 1s);
        if (opened.message == "secrets: kept in the Secret Service") {
            secrets = std::move(opened.store);
        } else {
            std::this_thread::sleep_for(100ms);
        }
    }
    ASSERT_TRUE(secrets) << "the keyring never answered";
    EXPECT_EQ(secrets->get("xAccessToken"), "");
    EXPECT_TRUE(secrets->set("xAccessToken", "tok-789"));
    EXPECT_TRUE(secrets->set("openId", "o-1"));
    EXPECT_EQ(secrets->get("xAccessToken"), "tok-789");
    EXPECT_EQ(secrets->get("openId"), "o-1");
    EXPECT_TRUE(secrets->remove("xAccessToken"));
    EXPECT_EQ(secrets->get("xAccessToken"), "");
    EXPECT_EQ(secrets->get("openId"), "o-1");
    // No file may exist even though earlier attempts may have opened the file store: the secrets
    // went to the service alone.
    EXPECT_FALSE(std::filesystem::exists(temp_.path() / store::SecretStore::kFileName));
}

}  // namespace
