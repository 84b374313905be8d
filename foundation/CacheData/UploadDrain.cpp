#include "foundation/CacheData/UploadDrain.h"

#include "platform/engine/Engine.h"

#include <utility>

// Lives inside the upload's callback: the first of an answer or the callback's end without
// one frees the record's place in flight. A callback that ends unanswered (its client went
// away) starts nothing more.
class UploadDrain::Ticket {
  public:
    Ticket(std::weak_ptr<UploadDrain> drain, std::string uuid)
        : drain_(std::move(drain)), uuid_(std::move(uuid)) {}
    ~Ticket() {
        if (auto drain = drain_.lock()) {
            drain->inFlight_.erase(uuid_);
        }
    }
    Ticket(const Ticket&) = delete;
    Ticket& operator=(const Ticket&) = delete;

    void end(bool ok) {
        if (auto drain = drain_.lock()) {
            drain_.reset();
            drain->finished(uuid_, ok);
        }
    }

  private:
    std::weak_ptr<UploadDrain> drain_;
    std::string uuid_;
};

namespace {

std::uint64_t currentScene() {
    const engine::Engine* engine = engine::Engine::current();
    return engine != nullptr ? engine->sceneGeneration() : 0;
}

}  // namespace

bool UploadDrain::enqueue(const std::string& uuid, Start start, Done then) {
    if (holds(uuid)) {
        return false;
    }
    hookFrames();
    waitingIds_.insert(uuid);
    waiting_.push_back({uuid, std::move(start), std::move(then), currentScene()});
    startWaiting();
    return true;
}

void UploadDrain::feed(Feed feed) {
    feed_ = std::move(feed);
    if (hookFrames()) {
        runFeed();
        return;
    }
    while (feed_) {
        runFeed();
    }
}

void UploadDrain::runFeed() {
    // The feed is moved out while it runs, so that a submit it sets off can replace it.
    Feed running = std::exchange(feed_, nullptr);
    if (!running() && !feed_) {
        feed_ = std::move(running);
    }
}

bool UploadDrain::holds(const std::string& uuid) const {
    return waitingIds_.contains(uuid) || inFlight_.contains(uuid) || confirmed_.contains(uuid);
}

bool UploadDrain::flush() {
    flushDue_ = false;
    if (confirmed_.empty()) {
        return true;
    }
    if (!remove_(confirmed_)) {
        blocked_ = true;
        return false;
    }
    confirmed_.clear();
    blocked_ = false;
    startWaiting();
    return true;
}

void UploadDrain::startWaiting() {
    // A start whose callback ends at once frees its place inside this loop; the loop, not a
    // nested call, then starts the next one.
    if (starting_) {
        return;
    }
    starting_ = true;
    while (!blocked_ && inFlight_.size() < kMaxInFlight && !waiting_.empty()) {
        Waiting next = std::move(waiting_.front());
        waiting_.pop_front();
        waitingIds_.erase(next.uuid);
        inFlight_.insert(next.uuid);
        auto ticket = std::make_shared<Ticket>(weak_from_this(), next.uuid);
        next.start([ticket, scene = next.scene, then = std::move(next.then)](
                       bool ok, const std::string& text) {
            ticket->end(ok);
            if (then && scene == currentScene()) {
                then(ok, text);
            }
        });
    }
    starting_ = false;
}

void UploadDrain::finished(const std::string& uuid, bool ok) {
    inFlight_.erase(uuid);
    if (ok) {
        confirmed_.insert(uuid);
        scheduleFlush();
    }
    startWaiting();
}

// Replies of one frame are written together by the frame hook, after the web client has
// delivered them; without an engine each is written at once.
void UploadDrain::scheduleFlush() {
    if (!hookFrames()) {
        flush();
        return;
    }
    flushDue_ = true;
}

// Hooked when the first upload or feed is queued, so the hook runs after the web client's in
// the frame its replies arrive. False without an engine.
bool UploadDrain::hookFrames() {
    engine::Engine* engine = engine::Engine::current();
    if (engine == nullptr) {
        return false;
    }
    if (hookedEngine_ != engine) {
        hookedEngine_ = engine;
        engine->addHook(engine::Engine::Hook::BeforeUpdate, [weak = weak_from_this()] {
            auto drain = weak.lock();
            if (drain && drain->flushDue_) {
                drain->flush();
            }
            if (drain && drain->feed_) {
                drain->runFeed();
            }
        });
    }
    return true;
}
