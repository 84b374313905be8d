#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <set>
#include <string>

#include "foundation/Bean/StaveBean.h"
#include "foundation/Bean/UserInfoBean.h"
#include "foundation/CacheData/CacheDataStave.h"
#include "foundation/CacheData/CacheDataUser.h"
#include "foundation/Http/KestraNetworkManager.h"
#include "platform/engine/Engine.h"
#include "platform/net/WebClient.h"
#include "platform/services/Services.h"
#include "platform/store/Database.h"
#include "platform/store/Preferences.h"
#include "platform/store/SaveData.h"
#include "platform/store/SecretFileBackend.h"
#include "platform/store/SecretStore.h"

// queue-kill-client: the app's Stave result queue and its sender on a data folder, for the
// crash-safety run, which kills it at random moments. It queues the results numbered FIRST
// to FIRST + COUNT - 1 (the number travels as "studyRightNote") and then sends until its list
// is empty. Every step is written to the log at once, with write(2), so a kill loses no line:
//   queuing N   before the result joins the stored list
//   queued N    once the stored list holds it (committed)
//   removed N   once the stored list no longer holds it (the confirmed success is recorded)
//   drained     the list is empty
namespace {

struct Options {
    std::string server, dataDir, member, token, log;
    int first = 0;
    int count = 0;
    unsigned seed = 1;
};

bool ReadOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const std::string value = argv[i + 1];
        if (name == "--server") {
            options.server = value;
        } else if (name == "--data-dir") {
            options.dataDir = value;
        } else if (name == "--member") {
            options.member = value;
        } else if (name == "--token") {
            options.token = value;
        } else if (name == "--log") {
            options.log = value;
        } else if (name == "--first") {
            options.first = std::atoi(value.c_str());
        } else if (name == "--count") {
            options.count = std::atoi(value.c_str());
        } else if (name == "--seed") {
            options.seed = static_cast<unsigned>(std::strtoul(value.c_str(), nullptr, 10));
        } else {
            return false;
        }
    }
    return (argc % 2) == 1 && !options.server.empty() && !options.dataDir.empty() &&
           !options.log.empty();
}

class Log {
  public:
    explicit Log(const std::string& file)
        : fd_(::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600)) {}
    ~Log() { ::close(fd_); }
    bool ok() const { return fd_ >= 0; }
    void line(const std::string& text) const {
        const std::string out = text + "\n";
        if (::write(fd_, out.data(), out.size()) != static_cast<ssize_t>(out.size())) {
            std::perror("queue-kill-client: log");
            std::exit(1);
        }
    }

  private:
    int fd_;
};

std::set<int> StoredNumbers() {
    std::set<int> numbers;
    for (const StaveBean& record : CacheDataStave::Instance().GetNotSubmitBeanList()) {
        numbers.insert(record.StudyRightNote());
    }
    return numbers;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ReadOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: queue-kill-client --server URL --data-dir DIR --log FILE "
                     "[--member ID --token T] [--first N --count M] [--seed S]\n");
        return 2;
    }
    const Log log(options.log);
    if (!log.ok()) {
        std::perror("queue-kill-client: log");
        return 1;
    }
    const std::filesystem::path folder = options.dataDir;
    auto opened = store::Database::open(folder / "store.db");
    if (!opened) {
        std::fprintf(stderr, "queue-kill-client: %s\n", opened.error().c_str());
        return 1;
    }
    auto database = std::move(*opened);
    store::Preferences preferences(*database);
    store::SaveData saveData(*database);
    store::SecretStore secrets(std::make_unique<store::SecretFileBackend>(folder / "secrets.json"));
    net::WebClient web;
    engine::Engine engine;
    engine.addHook(engine::Engine::Hook::BeforeUpdate, [&web] { web.pump(); });
    engine.registerScene("Queue", [](engine::Engine&) {});
    platform::Services table;
    table.engine = &engine;
    table.web = &web;
    table.preferences = &preferences;
    table.saveData = &saveData;
    table.secrets = &secrets;
    platform::Services::install(table);
    engine.loadScene("Queue");
    KestraNetworkManager::setServerBaseUrl(options.server);

    CacheDataUser& user = CacheDataUser::Instance();
    if (!options.member.empty()) {
        UserInfoBean member;
        member.Id(options.member);
        user.setUser(member);
        user.setXAccessToken(options.token);
    }

    std::mt19937 random(options.seed);
    CacheDataStave& queue = CacheDataStave::Instance();
    std::set<int> stored = StoredNumbers();
    // Notes each record that left the stored list since the last look.
    const auto noteRemovals = [&] {
        const std::set<int> now = StoredNumbers();
        for (const int number : stored) {
            if (!now.contains(number)) {
                log.line("removed " + std::to_string(number));
            }
        }
        stored = now;
    };
    const auto frame = [&] {
        web.waitForActivity(std::chrono::milliseconds(2));
        engine.step();
        noteRemovals();
    };

    queue.CacheDataHttpSubmit();
    for (int number = options.first; number < options.first + options.count; ++number) {
        StaveBean record;
        record.MemberId(NullableText(user.getId()));
        record.ModeKey(NullableText("01|C|0|0"));
        record.Level(NullableText("1"));
        record.StudyRightNote(number);
        log.line("queuing " + std::to_string(number));
        queue.SubmitRecord(record, {});
        log.line("queued " + std::to_string(number));
        stored.insert(number);
        for (int i = std::uniform_int_distribution(0, 3)(random); i > 0; --i) {
            frame();
        }
    }
    // Sends what is left; an upload that failed (the backend was away) is tried again.
    auto lastSubmit = std::chrono::steady_clock::now();
    while (!stored.empty()) {
        frame();
        if (std::chrono::steady_clock::now() - lastSubmit > std::chrono::milliseconds(200)) {
            queue.CacheDataHttpSubmit();
            lastSubmit = std::chrono::steady_clock::now();
        }
    }
    log.line("drained");
    return 0;
}
