/*
 * Decides from an address and its destination whether a request may go out, without a name lookup
 * or traffic. refusal() has libcurl's URL parser split the address, then tests the scheme and, for
 * plain http to the backend, the host. The small helper types free what the parser hands out on
 * each return path.
 */
#include "platform/net/UrlPolicy.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace net {

namespace {

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

struct CurlText {
    char* text = nullptr;
    ~CurlText() { curl_free(text); }
};

std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

bool UrlPolicy::isLoopbackHost(const std::string& host) {
    const std::string name = lowered(host);
    if (name == "localhost" || name == "[::1]" || name == "::1") {
        return true;
    }
    in_addr v4{};
    return inet_pton(AF_INET, name.c_str(), &v4) == 1 && (ntohl(v4.s_addr) >> 24) == 127;
}

std::string UrlPolicy::refusal(const std::string& url, Destination destination) {
    std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
    // With flags 0 the parser does not guess a missing scheme, so "example.com/x" is malformed.
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        return "malformed address";
    }
    CurlText scheme;
    if (curl_url_get(parsed.get(), CURLUPART_SCHEME, &scheme.text, 0) != CURLUE_OK) {
        return "malformed address";
    }
    const std::string kind = lowered(scheme.text);
    if (kind != "https" && kind != "http") {
        return "unsupported scheme " + kind;
    }
    CurlText host;
    if (curl_url_get(parsed.get(), CURLUPART_HOST, &host.text, 0) != CURLUE_OK) {
        return "malformed address";
    }
    if (kind == "http" && destination == Destination::Backend && !isLoopbackHost(host.text)) {
        return "plain http is allowed only to this machine";
    }
    return "";
}

}  // namespace net
