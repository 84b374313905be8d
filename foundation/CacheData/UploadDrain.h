#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>

namespace engine {
class Engine;
}

// Sends the records of one queue a few at a time and writes their confirmed successes to
// the store at most once a frame. The uploads belong to the queue, not to a scene: a reply
// is recorded whatever scene is loaded when it comes, and only the caller's own callback is
// skipped once the scene that asked has gone. When a success cannot be written, nothing
// more is sent until it can, so no record goes out twice because its removal was lost.
class UploadDrain : public std::enable_shared_from_this<UploadDrain> {
  public:
    static constexpr std::size_t kMaxInFlight = 4;

    using Done = std::function<void(bool ok, const std::string& text)>;
    // Starts one upload; `done` is called once with the outcome, or dropped unanswered.
    using Start = std::function<void(Done done)>;
    // Removes the records of these uuids from the stored list in one write; false when the
    // write failed.
    using Remove = std::function<bool(const std::set<std::string>& uuids)>;

    // Queues the next slice of a long run of uploads; true once it has queued the last.
    using Feed = std::function<bool()>;

    explicit UploadDrain(Remove remove) : remove_(std::move(remove)) {}

    // Queues one upload. False, with nothing queued, while the record is already waiting,
    // in flight, or confirmed but not yet removed.
    bool enqueue(const std::string& uuid, Start start, Done then);

    // Runs `feed` now and then once a frame until it is done, so that queueing a long list
    // costs no single frame much; it replaces a feed not yet done. Without an engine it runs
    // until done at once.
    void feed(Feed feed);

    // Waiting, in flight, or confirmed and not yet removed from the store.
    bool holds(const std::string& uuid) const;
    bool inFlight(const std::string& uuid) const { return inFlight_.contains(uuid); }
    std::size_t inFlightCount() const { return inFlight_.size(); }
    std::size_t waitingCount() const { return waiting_.size(); }
    // A success could not be written: nothing is sent until a later write succeeds.
    bool blocked() const { return blocked_; }

    // Writes the confirmed successes not yet written; false while that write fails.
    bool flush();

  private:
    struct Waiting {
        std::string uuid;
        Start start;
        Done then;
        std::uint64_t scene = 0;
    };
    class Ticket;

    void startWaiting();
    void finished(const std::string& uuid, bool ok);
    void scheduleFlush();
    bool hookFrames();
    void runFeed();

    Remove remove_;
    std::deque<Waiting> waiting_;
    std::set<std::string> waitingIds_;
    std::set<std::string> inFlight_;
    std::set<std::string> confirmed_;
    bool blocked_ = false;
    bool starting_ = false;
    bool flushDue_ = false;
    Feed feed_;
    engine::Engine* hookedEngine_ = nullptr;
};
