#pragma once

#include "platform/net/RequestOptions.h"
#include "platform/net/Result.h"

#include <curl/curl.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace net {

// One request in flight: its curl handle, what it has received so far, and whom to tell.
class Transfer {
  public:
    using Callback = std::function<void(const Result&)>;

    Transfer(std::uint64_t id, std::uint64_t owner, Callback done);
    ~Transfer();
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // False, with the result already set to the failure, when the handle cannot be made.
    bool prepare(const std::string& url, const std::vector<FormField>* form,
                 const RequestOptions& options, const Timeouts& timeouts);
    void fail(std::string error);
    void finish(CURLcode code);

    std::uint64_t id() const { return id_; }
    std::uint64_t owner() const { return owner_; }
    CURL* handle() const { return easy_; }
    float progress() const;
    void deliver() const;

  private:
    static size_t onBody(char* data, size_t size, size_t count, void* self);
    static size_t onHeader(char* data, size_t size, size_t count, void* self);
    static int onProgress(void* self, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t);

    std::uint64_t id_;
    std::uint64_t owner_;
    Callback done_;
    CURL* easy_ = nullptr;
    curl_slist* headers_ = nullptr;
    curl_mime* form_ = nullptr;
    char errorText_[CURL_ERROR_SIZE] = {};
    std::string statusLine_;
    std::size_t maxBytes_ = 0;
    bool overLimit_ = false;
    curl_off_t expected_ = 0;
    curl_off_t received_ = 0;
    bool finished_ = false;
    Result result_;
};

}  // namespace net
