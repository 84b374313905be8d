/*
 * Drives requests through one curl multi handle and passes each Transfer from running_ to ended_
 * to delivering_ before its callback runs. start() files a request under running_, or straight
 * under ended_ when it fails at once; pump() collects what curl has completed and delivers it. The
 * containers own the transfers, so erasing an entry drops the request along with its callback.
 * Nothing here is locked, so calls must not overlap across threads.
 */
#include "platform/net/WebClient.h"

#include "platform/net/Transfer.h"
#include "platform/net/UrlPolicy.h"

#include <curl/curl.h>

#include <algorithm>

namespace net {

namespace {

template <class Queue>
void eraseOwner(Queue& queue, WebClient::Owner owner) {
    std::erase_if(queue,
                  [owner](const std::unique_ptr<Transfer>& t) { return t->owner() == owner; });
}

}  // namespace

WebClient::WebClient() : multi_(curl_multi_init()) {}

WebClient::~WebClient() {
    // Easy handles must leave the multi handle before the transfers clean them up, and multi_
    // itself goes last.
    for (auto& [id, transfer] : running_) {
        curl_multi_remove_handle(multi_, transfer->handle());
    }
    running_.clear();
    curl_multi_cleanup(multi_);
}

WebClient::RequestId WebClient::get(const std::string& url, Owner owner, Callback done,
                                    const RequestOptions& options) {
    return start(url, nullptr, owner, std::move(done), options);
}

WebClient::RequestId WebClient::postForm(const std::string& url,
                                         const std::vector<FormField>& fields, Owner owner,
                                         Callback done, const RequestOptions& options) {
    return start(url, &fields, owner, std::move(done), options);
}

WebClient::RequestId WebClient::start(const std::string& url, const std::vector<FormField>* form,
                                      Owner owner, Callback done, const RequestOptions& options) {
    const RequestId id = nextId_++;
    auto transfer = std::make_unique<Transfer>(id, owner, std::move(done));
    if (const std::string refusal = UrlPolicy::refusal(url, options.destination);
        !refusal.empty()) {
        transfer->fail(refusal);
    } else if (transfer->prepare(url, form, options, timeouts_)) {
        if (curl_multi_add_handle(multi_, transfer->handle()) == CURLM_OK) {
            running_.emplace(id, std::move(transfer));
            return id;
        }
        transfer->fail("cannot start the request");
    }
    // Failures wait here instead of calling back at once, so the caller has the id before its
    // callback can run.
    ended_.push_back(std::move(transfer));
    return id;
}

void WebClient::collectFinished() {
    int running = 0;
    curl_multi_perform(multi_, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        Transfer* finished = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &finished);
        // The message belongs to the multi handle and may not be read after the removal below, so
        // the code is copied first.
        const CURLcode code = message->data.result;
        curl_multi_remove_handle(multi_, message->easy_handle);
        auto entry = finished != nullptr ? running_.find(finished->id()) : running_.end();
        if (entry == running_.end()) {
            continue;
        }
        finished->finish(code);
        ended_.push_back(std::move(entry->second));
        running_.erase(entry);
    }
}

void WebClient::pump() {
    // A callback that pumps again would deliver out of order; its frame's pump is enough.
    if (pumping_) {
        return;
    }
    pumping_ = true;
    collectFinished();
    // Only what ended before this pump is delivered now: a request that a callback starts
    // and that fails at once answers at the next pump, as any other would.
    delivering_ = std::move(ended_);
    // A moved-from deque has no guaranteed content; clearing makes it surely empty for requests
    // started by callbacks.
    ended_.clear();
    while (!delivering_.empty()) {
        // The transfer leaves the queue before its callback runs. The callback may call
        // dropOwner(), which erases from delivering_; the local pointer keeps the current transfer
        // alive until deliver() returns.
        std::unique_ptr<Transfer> transfer = std::move(delivering_.front());
        delivering_.pop_front();
        transfer->deliver();
    }
    pumping_ = false;
}

// Looks in all three containers, so it also works from inside a callback: requests of this owner
// still queued in the same pump are dropped unanswered.
void WebClient::dropOwner(Owner owner) {
    for (auto it = running_.begin(); it != running_.end();) {
        if (it->second->owner() == owner) {
            // Erasing destroys the transfer and its easy handle, so curl has to let go of it
            // first.
            curl_multi_remove_handle(multi_, it->second->handle());
            it = running_.erase(it);
        } else {
            ++it;
        }
    }
    eraseOwner(ended_, owner);
    eraseOwner(delivering_, owner);
}

float WebClient::progress(RequestId id) const {
    const auto found = running_.find(id);
    return found == running_.end() ? 1.0f : found->second->progress();
}

std::size_t WebClient::pending() const {
    // A transfer whose callback is running has left delivering_ and is no longer counted.
    return running_.size() + ended_.size() + delivering_.size();
}

void WebClient::waitForActivity(std::chrono::milliseconds atMost) {
    // A finished request is already waiting for delivery, so sleeping would only delay the next
    // pump().
    if (!ended_.empty()) {
        return;
    }
    // curl_multi_poll sleeps even when no transfer is running, so a loop around this call does not
    // spin.
    curl_multi_poll(multi_, nullptr, 0, static_cast<int>(atMost.count()), nullptr);
}

}  // namespace net
