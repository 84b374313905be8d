/*
 * Checks which web addresses and files may be passed to an outside program, and that what is
 * passed arrives unchanged as a single argument. A fake program in a temporary folder records what
 * it receives, so a test can read it back after the call. Refused input makes the call return
 * false.
 */
#include "platform/device/UrlOpener.h"
#include "tests/support/FakeOpener.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

TEST(UrlOpener, OnlyWebAndMailAddressesAreOpened) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://example.com/page?a=1&b=2", true},
        {"HTTP://example.com", true},
        {"mailto:someone@example.com", true},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=x", false},
        {"--help", false},
        {"-https://example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\nsecond", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(device::UrlOpener::allowed(c.url), c.allowed) << c.url;
    }
}

TEST(UrlOpener, HandsTheAddressOverAsOneArgument) {
    TempFolder folder;
    FakeOpener fake(folder.path());
    const auto marker = folder.path() / "ran";
    device::UrlOpener opener(fake.program().string());
    // Were a shell to read this address, the $(id>...) part would create the marker file. Its
    // absence, together with the unchanged text in the record, shows that no shell took part.
    const std::string url = "https://example.com/?q=$(id>" + marker.string() + ");x&y|z'\"`id`";
    ASSERT_TRUE(opener.open(url));
    EXPECT_EQ(fake.arguments(), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists(marker));

    EXPECT_FALSE(opener.open("file:///etc/passwd"));
    EXPECT_FALSE(
        device::UrlOpener((folder.path() / "missing").string()).open("https://example.com"));
}

// A file the app wrote goes over whole, however its name reads; only absolute paths of
// existing regular files are handed over.
TEST(UrlOpener, OpensAFileByItsAbsolutePathAlone) {
    TempFolder folder;
    FakeOpener fake(folder.path());
    const auto picture = folder.path() / "a b;$(id)'.png";
    std::ofstream(picture) << "png";

    device::UrlOpener opener(fake.program().string());
    EXPECT_FALSE(opener.openFile("relative.png"));
    EXPECT_FALSE(opener.openFile(folder.path() / "missing.png"));
    EXPECT_FALSE(opener.openFile(folder.path()));
    EXPECT_FALSE(opener.openFile(folder.path() / "line\nbreak.png"));
    // The four refusals above have to happen before the program is started, so there is no run on
    // record yet.
    EXPECT_FALSE(fake.ran());
    ASSERT_TRUE(opener.openFile(picture));
    EXPECT_EQ(fake.arguments(), "1\n" + picture.string() + "\n");
}

}  // namespace
