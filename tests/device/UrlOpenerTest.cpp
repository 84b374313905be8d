#include "platform/device/UrlOpener.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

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

// The fake opener writes the arguments it got, one a line; a shell would have split the
// address or run what it carries.
TEST(UrlOpener, HandsTheAddressOverAsOneArgument) {
    TempFolder folder;
    const auto script = folder.path() / "opener";
    const auto out = folder.path() / "args";
    const auto marker = folder.path() / "ran";
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > " << out.string() << ".tmp"
                          << " && mv " << out.string() << ".tmp " << out.string() << "\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);

    device::UrlOpener opener(script.string());
    const std::string url = "https://example.com/?q=$(id>" + marker.string() + ");x&y|z'\"`id`";
    ASSERT_TRUE(opener.open(url));
    for (int i = 0; i < 500 && !std::filesystem::exists(out); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream in(out);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists(marker));

    EXPECT_FALSE(opener.open("file:///etc/passwd"));
    EXPECT_FALSE(
        device::UrlOpener((folder.path() / "missing").string()).open("https://example.com"));
}

}  // namespace
