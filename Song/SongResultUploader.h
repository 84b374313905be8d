#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/Bean/SongBean.h"

// Sends the result record of a Song run each time it grows, one upload at a time. The first
// upload that succeeds answers the server's id of the run; every later state carries it, so it
// updates the same record instead of adding one. A state that comes while an upload is in
// flight waits, and only the newest waiting state goes out when the reply arrives. Each state
// joins the Song queue on the device before it is sent and leaves it on a confirmed success;
// the queue holds at most one state of the run.
class SongResultUploader {
  public:
    // Hears the server's id of the run.
    using IdHeard = std::function<void(const std::string& id)>;

    SongResultUploader();
    ~SongResultUploader();
    SongResultUploader(const SongResultUploader&) = delete;
    SongResultUploader& operator=(const SongResultUploader&) = delete;

    // A new run: no id yet and nothing waiting. An upload of the previous run still in flight
    // ends as it will; its reply no longer touches this run.
    void RunStarted(IdHeard idHeard);
    // The newest state of the run's record.
    void Submit(const SongBean& state);
    // The scene goes: a state still waiting takes the place of the stored one in flight, so the
    // queue's next submit sends the newest.
    void SceneEnds();

    bool InFlight() const;
    const std::optional<std::string>& Id() const;

  private:
    struct Run;
    static void send(const std::shared_ptr<Run>& run, SongBean state);
    static void answered(const std::weak_ptr<Run>& weak, bool ok, const std::string& text);

    std::shared_ptr<Run> run_;
};
