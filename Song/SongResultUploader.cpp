#include "Song/SongResultUploader.h"

#include <nlohmann/json.hpp>

#include "foundation/CacheData/CacheDataSong.h"

namespace {

// The server's id of the run: the reply's "message".
std::string IdOfReply(const std::string& body) {
    const nlohmann::json reply = nlohmann::json::parse(body, nullptr, false);
    if (!reply.is_object()) {
        return "";
    }
    const auto message = reply.find("message");
    return message != reply.end() && message->is_string() ? message->get<std::string>() : "";
}

}  // namespace

struct SongResultUploader::Run {
    IdHeard idHeard;
    std::optional<std::string> id;
    // The state in flight (it is also the one stored) and the newest one waiting.
    std::optional<SongBean> inFlight;
    std::optional<SongBean> stored;
    std::optional<SongBean> waiting;
};

SongResultUploader::SongResultUploader() : run_(std::make_shared<Run>()) {}
SongResultUploader::~SongResultUploader() = default;

void SongResultUploader::RunStarted(IdHeard idHeard) {
    run_ = std::make_shared<Run>();
    run_->idHeard = std::move(idHeard);
}

bool SongResultUploader::InFlight() const {
    return run_->inFlight.has_value();
}

const std::optional<std::string>& SongResultUploader::Id() const {
    return run_->id;
}

void SongResultUploader::Submit(const SongBean& state) {
    if (run_->inFlight) {
        run_->waiting = state;
        return;
    }
    send(run_, state);
}

void SongResultUploader::send(const std::shared_ptr<Run>& run, SongBean state) {
    CacheDataSong& queue = CacheDataSong::Instance();
    // Each state goes out under a uuid of its own, replacing the run's earlier stored state,
    // so the queue never holds two states of one run.
    if (run->stored) {
        queue.RemoveNotSubmitBeanList(*run->stored);
    }
    state.Uuid(BaseBean::NewGuid());
    if (run->id) {
        state.Id(*run->id);
    }
    run->inFlight = state;
    run->stored = state;
    std::weak_ptr<Run> weak = run;
    queue.SubmitRecord(state,
                       [weak](bool ok, const std::string& text) { answered(weak, ok, text); });
}

void SongResultUploader::answered(const std::weak_ptr<Run>& weak, bool ok,
                                  const std::string& text) {
    auto run = weak.lock();
    if (!run) {
        return;
    }
    run->inFlight.reset();
    if (ok) {
        // Confirmed: the queue removes the stored state itself.
        run->stored.reset();
        if (const std::string id = IdOfReply(text); !run->id && !id.empty()) {
            run->id = id;
            if (run->idHeard) {
                run->idHeard(id);
            }
        }
    }
    if (run->waiting) {
        SongBean next = std::move(*run->waiting);
        run->waiting.reset();
        send(run, std::move(next));
    }
}

void SongResultUploader::SceneEnds() {
    if (!run_->waiting || !run_->stored) {
        return;
    }
    CacheDataSong& queue = CacheDataSong::Instance();
    SongBean newest = *run_->waiting;
    // Under the uuid in flight: should that upload still succeed, its removal takes this one
    // too, and the newest state is then sent at most once.
    newest.Uuid(run_->stored->Uuid());
    if (run_->id) {
        newest.Id(*run_->id);
    }
    queue.RemoveNotSubmitBeanList(*run_->stored);
    queue.AddNotSubmitBeanList(newest);
    run_->waiting.reset();
}
