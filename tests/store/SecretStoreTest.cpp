/*
 * Exercises the secret store in a temporary folder, first on a file backend handed to it and then
 * through the open call that settles on a backend itself. Results are checked through the store's
 * reads and on the file, by its mode and raw text. The umask and the bus address belong to the
 * whole process, so the tests that change them put them back.
 */
#include "platform/store/SecretFileBackend.h"
#include "platform/store/SecretStore.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

mode_t modeOf(const std::filesystem::path& file) {
    struct stat info {};
    EXPECT_EQ(::stat(file.c_str(), &info), 0);
    // The mask keeps the setuid, setgid and sticky bits too, so a comparison with 0600 also fails
    // on those.
    return info.st_mode & 07777;
}

TEST(SecretFile, KeepsValuesOwnerOnlyAcrossReopening) {
    TempFolder folder;
    const auto file = folder.path() / "secrets.json";
    const mode_t previous = ::umask(0);  // the file must be 0600 whatever the umask allows
    {
        // The block closes this store, so the one opened below can know the values from the file
        // alone.
        store::SecretStore secrets(std::make_unique<store::SecretFileBackend>(file));
        EXPECT_EQ(secrets.get("xAccessToken"), "");
        EXPECT_TRUE(secrets.set("xAccessToken", "tok-123"));
        EXPECT_TRUE(secrets.set("openId", "o-456"));
    }
    ::umask(previous);
    EXPECT_EQ(modeOf(file), 0600u);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));

    store::SecretStore secrets(std::make_unique<store::SecretFileBackend>(file));
    EXPECT_EQ(secrets.get("xAccessToken"), "tok-123");
    EXPECT_EQ(secrets.get("openId"), "o-456");
    EXPECT_TRUE(secrets.set("xAccessToken", ""));
    EXPECT_EQ(secrets.get("xAccessToken"), "");
    EXPECT_TRUE(secrets.remove("openId"));
    EXPECT_EQ(secrets.get("openId"), "");
    std::ifstream in(file);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    EXPECT_EQ(text.find("tok-123"), std::string::npos);
}

TEST(SecretFile, AWidenedModeIsNarrowedAndAGarbledFileReadsAsEmpty) {
    TempFolder folder;
    const auto file = folder.path() / "secrets.json";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // mode changes.
    std::ofstream(file) << R"({"t":"v"})";
    std::filesystem::permissions(file, std::filesystem::perms::all);
    store::SecretStore secrets(std::make_unique<store::SecretFileBackend>(file));
    EXPECT_EQ(secrets.get("t"), "v");
    EXPECT_EQ(modeOf(file), 0600u);

    // The store stays open while its file is replaced, so an answer of "" shows that "v" was not
    // kept from the earlier read.
    std::ofstream(file, std::ios::trunc) << "{not json";
    EXPECT_EQ(secrets.get("t"), "");
    EXPECT_TRUE(secrets.set("t", "w"));
    EXPECT_EQ(secrets.get("t"), "w");
}

// With a session bus address that leads nowhere the store must settle on the file quickly.
TEST(SecretStoreOpen, FallsBackToTheFileWhenNoSecretServiceAnswers) {
    TempFolder folder;
    const char* saved = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // Copied because setenv may invalidate the pointer; the pointer itself then only tells unset
    // from empty.
    const std::string savedAddress = saved != nullptr ? saved : "";
    ::setenv("DBUS_SESSION_BUS_ADDRESS",
             ("unix:path=" + (folder.path() / "no-bus").string()).c_str(), 1);

    const auto start = std::chrono::steady_clock::now();
    auto opened =
        store::SecretStore::open(folder.path(), "org.example.Test", std::chrono::milliseconds(500));
    const auto took = std::chrono::steady_clock::now() - start;
    if (saved != nullptr) {
        ::setenv("DBUS_SESSION_BUS_ADDRESS", savedAddress.c_str(), 1);
    } else {
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }

    EXPECT_LT(took, std::chrono::seconds(3));
    EXPECT_NE(opened.message.find("owner-only file"), std::string::npos);
    EXPECT_TRUE(opened.store->set("xAccessToken", "secret-value"));
    EXPECT_EQ(opened.message.find("secret-value"), std::string::npos);
    EXPECT_EQ(modeOf(folder.path() / store::SecretStore::kFileName), 0600u);
}

}  // namespace
