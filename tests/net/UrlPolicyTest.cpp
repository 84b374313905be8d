/*
 * Checks a table of addresses against the refusal text expected from the URL policy, for backend
 * requests and for downloads. The destination changes only the answer for plain http: unsupported
 * schemes and malformed addresses are refused for both.
 */
#include "platform/net/UrlPolicy.h"

#include <gtest/gtest.h>

namespace {

TEST(UrlPolicy, HttpsAnywherePlainHttpOnlyToThisMachineOrForDownloads) {
    struct Case {
        const char* url;
        // An empty text means the address is allowed.
        const char* refusal;
        // Rows that name no destination are checked as backend requests, the stricter kind.
        net::Destination destination = net::Destination::Backend;
    };
    constexpr auto kDownload = net::Destination::Download;
    // Scheme and host are matched without regard to case. The whole IPv4 loopback block counts as
    // this machine, while the private network address and the names that merely begin like a
    // loopback host do not.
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
        // Downloads carry no token, so they may use plain http to any host.
        {"http://cdn.example.com/avatar/1.png", "", kDownload},
        {"http://10.0.0.1/song.xml", "", kDownload},
        {"https://cdn.example.com/package.zip", "", kDownload},
        {"ftp://cdn.example.com/a.png", "unsupported scheme ftp", kDownload},
        {"file:///etc/passwd", "unsupported scheme file", kDownload},
        {"no address", "malformed address", kDownload},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(net::UrlPolicy::refusal(c.url, c.destination), c.refusal) << c.url;
    }
}

}  // namespace
