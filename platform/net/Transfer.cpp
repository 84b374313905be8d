/*
 * Carries one HTTP request through libcurl, from option setup to the final Result. prepare() must
 * succeed before the handle is added to a multi handle; curl then calls the static functions,
 * which find the object through their self pointer and collect body, status line and byte counts.
 * finish() turns curl's code and the HTTP status into an outcome, and deliver() passes it to the
 * callback. Curl holds raw pointers to this object and its error buffer, so the object must
 * outlive the handle's use.
 */
#include "platform/net/Transfer.h"

namespace net {

Transfer::Transfer(std::uint64_t id, std::uint64_t owner, Callback done)
    : id_(id), owner_(owner), done_(std::move(done)) {}

// The easy handle goes first because it still refers to the form and the header list. Each of the
// three calls accepts null, so a transfer refused before prepare() is destroyed the same way.
Transfer::~Transfer() {
    curl_easy_cleanup(easy_);
    curl_mime_free(form_);
    curl_slist_free_all(headers_);
}

bool Transfer::prepare(const std::string& url, const std::vector<FormField>* form,
                       const RequestOptions& options, const Timeouts& timeouts) {
    easy_ = curl_easy_init();
    if (easy_ == nullptr) {
        fail("cannot create a request");
        return false;
    }
    maxBytes_ = options.maxBytes;
    curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
    // The multi loop sees bare easy handles; this pointer leads it back to the transfer.
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorText_);
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect could otherwise lead a checked https request to plain http elsewhere.
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR,
                     options.destination == Destination::Download ? "http,https" : "https");
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeouts.connect.count()));
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(timeouts.total.count()));
    curl_easy_setopt(easy_, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::onBody);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &Transfer::onHeader);
    curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
    // Curl calls onProgress only while this option is 0.
    curl_easy_setopt(easy_, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy_, CURLOPT_XFERINFOFUNCTION, &Transfer::onProgress);
    curl_easy_setopt(easy_, CURLOPT_XFERINFODATA, this);
    // Refuses early a reply announced as too large; the decoded bytes are counted in onBody.
    curl_easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes_));
    for (const Header& header : options.headers) {
        // A line break in a value would let it write further headers of its own.
        if (header.name.empty() || header.name.find_first_of(":\r\n", 0) != std::string::npos ||
            header.value.find_first_of(std::string("\r\n\0", 3)) != std::string::npos) {
            // The handle already exists here; the destructor frees it together with the headers
            // appended so far.
            fail("unusable request header " + header.name);
            return false;
        }
        headers_ = curl_slist_append(headers_, (header.name + ": " + header.value).c_str());
    }
    // Curl does not copy the list, so headers_ has to live as long as the handle may use it.
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
    if (form != nullptr) {
        form_ = curl_mime_init(easy_);
        for (const FormField& field : *form) {
            curl_mimepart* part = curl_mime_addpart(form_);
            curl_mime_name(part, field.name.c_str());
            // The bytes are copied with an explicit size, so a value may contain zero bytes and
            // the caller's fields may go away once prepare() returns.
            curl_mime_data(part, field.value.data(), field.value.size());
        }
        curl_easy_setopt(easy_, CURLOPT_MIMEPOST, form_);
    }
    return true;
}

// Replaces the whole result, so a partly received body is dropped and the status goes back to 0.
void Transfer::fail(std::string error) {
    result_ = Result{Result::Outcome::TransportFailure, std::move(error), 0, {}};
    finished_ = true;
}

void Transfer::finish(CURLcode code) {
    finished_ = true;
    if (code != CURLE_OK) {
        // A stop requested by onBody arrives here as a plain write error; overLimit_ tells it
        // apart. The other code means that curl itself refused the size.
        if (overLimit_ || code == CURLE_FILESIZE_EXCEEDED) {
            fail("reply larger than the limit of " + std::to_string(maxBytes_) + " bytes");
        } else {
            fail(errorText_[0] != '\0' ? errorText_ : curl_easy_strerror(code));
        }
        return;
    }
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    result_.status = status;
    // Curl counts an HTTP error as a completed transfer, so the split is made here: 404 becomes
    // HttpError and keeps its body, 204 becomes Success.
    if (status >= 400) {
        result_.outcome = Result::Outcome::HttpError;
        result_.error = statusLine_.empty() ? "HTTP " + std::to_string(status) : statusLine_;
    } else {
        result_.outcome = Result::Outcome::Success;
        result_.error.clear();
    }
}

float Transfer::progress() const {
    if (finished_) {
        return 1.0f;
    }
    // The expected size is 0 while unknown, which reads as no progress: 250 of 1000 bytes gives
    // 0.25, 250 of an unknown total gives 0.
    return expected_ > 0 ? static_cast<float>(received_) / static_cast<float>(expected_) : 0.0f;
}

void Transfer::deliver() const {
    if (done_) {
        done_(result_);
    }
}

size_t Transfer::onBody(char* data, size_t size, size_t count, void* self) {
    auto* transfer = static_cast<Transfer*>(self);
    const size_t bytes = size * count;
    // A chunk that would cross the limit is refused whole: with a limit of 10 and 8 bytes held, 2
    // more fit and 3 stop the transfer.
    if (transfer->result_.body.size() + bytes > transfer->maxBytes_) {
        transfer->overLimit_ = true;
        return 0;  // makes curl stop the transfer with a write error
    }
    transfer->result_.body.append(data, bytes);
    return bytes;
}

// Keeps the status line of the last reply, the one after any redirects, for HTTP errors.
size_t Transfer::onHeader(char* data, size_t size, size_t count, void* self) {
    auto* transfer = static_cast<Transfer*>(self);
    const size_t bytes = size * count;
    std::string line(data, bytes);
    if (line.starts_with("HTTP/")) {
        while (!line.empty() &&
               (line.back() == '\r' || line.back() == '\n' || line.back() == ' ')) {
            line.pop_back();
        }
        transfer->statusLine_ = std::move(line);
    }
    return bytes;
}

int Transfer::onProgress(void* self, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto* transfer = static_cast<Transfer*>(self);
    transfer->expected_ = total;
    transfer->received_ = now;
    // Zero lets the transfer go on.
    return 0;
}

}  // namespace net
