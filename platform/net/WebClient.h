#pragma once

#include "platform/net/RequestOptions.h"
#include "platform/net/Result.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

typedef void CURLM;

namespace net {

class Transfer;

// Web requests on libcurl's multi interface, without threads of its own: pump(), called once
// per frame by the main loop, moves the transfers on and runs the callbacks of those that
// ended, on the calling thread. Every request carries an owner token (the scene that made
// it); dropOwner() discards that owner's requests without calling their callbacks.
class WebClient {
  public:
    using Owner = std::uint64_t;
    using RequestId = std::uint64_t;
    using Callback = std::function<void(const Result&)>;

    WebClient();
    ~WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    // An address the policy refuses, or a request that cannot be set up, still answers
    // through its callback, as a transport failure, at the next pump().
    RequestId get(const std::string& url, Owner owner, Callback done,
                  const RequestOptions& options = {});
    RequestId postForm(const std::string& url, const std::vector<FormField>& fields, Owner owner,
                       Callback done, const RequestOptions& options = {});

    void pump();
    void dropOwner(Owner owner);

    // Share of the reply received, 0 to 1; 1 once the request ended (or is unknown).
    float progress(RequestId id) const;
    // Requests whose callbacks have not run yet.
    std::size_t pending() const;
    // Sleeps until a transfer has something to do or the time is up (for headless loops).
    void waitForActivity(std::chrono::milliseconds atMost);

    void setTimeouts(const Timeouts& timeouts) { timeouts_ = timeouts; }

  private:
    RequestId start(const std::string& url, const std::vector<FormField>* form, Owner owner,
                    Callback done, const RequestOptions& options);
    void collectFinished();

    CURLM* multi_;
    Timeouts timeouts_;
    RequestId nextId_ = 1;
    std::map<RequestId, std::unique_ptr<Transfer>> running_;
    std::deque<std::unique_ptr<Transfer>> ended_;       // waiting for the next delivery
    std::deque<std::unique_ptr<Transfer>> delivering_;  // callbacks of this pump still to run
    bool pumping_ = false;
};

}  // namespace net
