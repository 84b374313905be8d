#include "platform/net/UrlPolicy.h"

#include <gtest/gtest.h>

namespace {

TEST(UrlPolicy, HttpsAnywherePlainHttpOnlyToThisMachine) {
    struct Case {
        const char* url;
        const char* refusal;
    };
    const Case cases[] = {
        {"https://example.com/api//v1/add", ""},
        {"HTTPS://Example.com/", ""},
        {"http://127.0.0.1:8181/x", ""},
        {"http://127.255.3.4/", ""},
        {"http://localhost:99/", ""},
        {"http://LOCALHOST/", ""},
        {"http://[::1]:8080/", ""},
        {"http://example.com/", "plain http is allowed only to this machine"},
        {"http://128.0.0.1/", "plain http is allowed only to this machine"},
        {"http://10.0.0.1/", "plain http is allowed only to this machine"},
        {"http://[::2]/", "plain http is allowed only to this machine"},
        {"http://localhost.example.com/", "plain http is allowed only to this machine"},
        {"http://127.0.0.1.example.com/", "plain http is allowed only to this machine"},
        {"ftp://127.0.0.1/", "unsupported scheme ftp"},
        {"file:///etc/passwd", "unsupported scheme file"},
        {"no address", "malformed address"},
        {"", "malformed address"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(net::UrlPolicy::refusal(c.url), c.refusal) << c.url;
    }
}

TEST(UrlPolicy, DownloadsTakePlainHttpAnywhereButNoOtherScheme) {
    struct Case {
        const char* url;
        const char* refusal;
    };
    const Case cases[] = {
        {"http://cdn.example.com/avatar/1.png", ""},
        {"http://10.0.0.1/song.xml", ""},
        {"https://cdn.example.com/package.zip", ""},
        {"http://127.0.0.1:8181/files/a.png", ""},
        {"ftp://cdn.example.com/a.png", "unsupported scheme ftp"},
        {"file:///etc/passwd", "unsupported scheme file"},
        {"no address", "malformed address"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(net::UrlPolicy::refusal(c.url, net::Destination::Download), c.refusal) << c.url;
    }
}

}  // namespace
