#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "foundation/CacheData/UploadDrain.h"
#include "tests/backend/TestBackend.h"
#include "tests/support/TempFolder.h"

// crash-safety [--client-kills N] [--backend-kills N] [--seed S]: kills the result queue's
// program (queue-kill-client) with SIGKILL at random moments while it queues and sends Stave
// results to the test backend, N times, then lets it send what is left; then the same with
// the backend killed and restarted N times under a client that runs through. Shows that no
// committed result was lost and that a result reached the backend twice only where a kill
// fell between the backend storing it and the sender recording the success (the forms carry
// no id the backend could recognise a repeat by). Prints the figures; exits 1 on a failure.
namespace {

using namespace std::chrono_literals;

struct Figures {
    int kills = 0;
    int committed = 0;
    int received = 0;
    int lost = 0;
    int duplicates = 0;
    int unexplained = 0;
};

// Starts the program; `quiet` sends its standard output to /dev/null.
pid_t Spawn(const std::vector<std::string>& arguments, bool quiet = false) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        if (quiet) {
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, STDOUT_FILENO);
        }
        ::execv(argv[0], argv.data());
        std::perror("crash-safety: exec");
        ::_exit(127);
    }
    return child;
}

// True when the child ended by itself within `atMost`.
bool WaitFor(pid_t child, std::chrono::milliseconds atMost, int* status = nullptr) {
    const auto deadline = std::chrono::steady_clock::now() + atMost;
    int code = 0;
    while (::waitpid(child, &code, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(1ms);
    }
    if (status != nullptr) {
        *status = code;
    }
    return true;
}

void Kill(pid_t child) {
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
}

int FreePort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

bool Listening(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool up = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return up;
}

// The client's log, one section per life ("life K" lines are the harness's own).
struct ClientLog {
    struct Life {
        std::set<int> removed;
    };
    std::set<int> queuing, committed;
    std::vector<Life> lives;
    int next = 0;  // the first number no life has used

    static ClientLog Read(const std::filesystem::path& file) {
        ClientLog log;
        std::ifstream in(file);
        std::string word;
        int number = 0;
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            fields >> word >> number;
            if (word == "life") {
                log.lives.emplace_back();
            } else if (word == "queuing") {
                log.queuing.insert(number);
                log.next = std::max(log.next, number + 1);
            } else if (word == "queued") {
                log.committed.insert(number);
            } else if (word == "removed" && !log.lives.empty()) {
                log.lives.back().removed.insert(number);
            }
        }
        return log;
    }
};

void AppendLine(const std::filesystem::path& file, const std::string& line) {
    std::ofstream(file, std::ios::app) << line << "\n";
}

// The numbers of the stored Stave results, in the order they were stored.
std::vector<int> ReceivedNumbers(backend::BackendStore& store) {
    std::vector<int> numbers;
    for (const backend::StoredResult& result : store.results("stave")) {
        const auto found = result.fields.find("studyRightNote");
        numbers.push_back(found != result.fields.end() && found->is_string()
                              ? std::atoi(found->get<std::string>().c_str())
                              : -1);
    }
    return numbers;
}

// The number of results stored once no more arrive: a request the client finished writing
// before it died is still handled.
std::size_t SettledCount(backend::BackendStore& store) {
    std::size_t count = ReceivedNumbers(store).size();
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    for (auto stableSince = std::chrono::steady_clock::now();
         std::chrono::steady_clock::now() - stableSince < 150ms &&
         std::chrono::steady_clock::now() < deadline;) {
        std::this_thread::sleep_for(25ms);
        const std::size_t now = ReceivedNumbers(store).size();
        if (now != count) {
            count = now;
            stableSince = std::chrono::steady_clock::now();
        }
    }
    return count;
}

// `received` holds the numbers the backend stored, `lifeEnds[k]` how many of them had
// arrived when life k ended (killed when `killed[k]`). A repeat is explained when the life
// that sent the earlier copy was killed before it recorded that copy's success and, with a
// `window`, when that copy was among the last `window` stored in that life.
Figures Judge(const std::vector<int>& received, const std::vector<std::size_t>& lifeEnds,
              const std::vector<bool>& killed, const std::vector<std::set<int>>& removedIn,
              const std::set<int>& committed, const std::set<int>& queuing,
              std::size_t window = 0) {
    Figures figures;
    figures.committed = static_cast<int>(committed.size());
    figures.received = static_cast<int>(received.size());
    struct Copy {
        std::size_t life;
        std::size_t index;
    };
    std::map<int, Copy> lastCopy;
    std::size_t life = 0;
    for (std::size_t i = 0; i < received.size(); ++i) {
        while (life + 1 < lifeEnds.size() && i >= lifeEnds[life]) {
            ++life;
        }
        const int number = received[i];
        if (!queuing.contains(number)) {
            std::fprintf(stderr, "crash-safety: the backend holds %d, which was never queued\n",
                         number);
            ++figures.unexplained;
        }
        if (const auto earlier = lastCopy.find(number); earlier != lastCopy.end()) {
            ++figures.duplicates;
            const std::size_t sender = earlier->second.life;
            const bool late = window == 0 || earlier->second.index + window >= lifeEnds[sender];
            const bool explained =
                sender < life && killed[sender] && !removedIn[sender].contains(number) && late;
            if (!explained) {
                std::fprintf(stderr,
                             "crash-safety: %d reached the backend again in life %zu after life "
                             "%zu without a kill before its success was recorded\n",
                             number, life, sender);
                ++figures.unexplained;
            }
        }
        lastCopy[number] = {life, i};
    }
    for (const int number : committed) {
        if (!lastCopy.contains(number)) {
            std::fprintf(stderr, "crash-safety: committed result %d never reached the backend\n",
                         number);
            ++figures.lost;
        }
    }
    return figures;
}

struct Setup {
    std::string client, backend;
    unsigned seed = 1;
};

std::vector<std::string> ClientArguments(const Setup& setup, const std::string& server,
                                         const std::filesystem::path& folder,
                                         const std::pair<std::string, std::string>& member,
                                         int first, int count, unsigned seed) {
    return {setup.client,
            "--server",
            server,
            "--data-dir",
            folder.string(),
            "--log",
            (folder / "client.log").string(),
            "--member",
            member.first,
            "--token",
            member.second,
            "--first",
            std::to_string(first),
            "--count",
            std::to_string(count),
            "--seed",
            std::to_string(seed)};
}

// The client killed `kills` times, the backend in this process all along.
std::optional<Figures> KillClient(const Setup& setup, int kills) {
    TempFolder folder;
    const std::filesystem::path logFile = folder.path() / "client.log";
    backend::TestBackend server;
    if (!server.start()) {
        std::fprintf(stderr, "crash-safety: no port for the backend\n");
        return std::nullopt;
    }
    const auto member = server.seedMember("crash-safety");
    std::mt19937 random(setup.seed);
    std::vector<std::size_t> lifeEnds;
    std::vector<bool> killed;
    Figures figures;
    for (int life = 0; life <= kills; ++life) {
        const bool last = life == kills;
        AppendLine(logFile, "life " + std::to_string(life));
        const int next = ClientLog::Read(logFile).next;
        const int count = last ? 0 : std::uniform_int_distribution(1, 20)(random);
        const pid_t child = Spawn(
            ClientArguments(setup, server.baseUrl(), folder.path(), member, next, count, random()));
        const auto lifeTime = std::chrono::milliseconds(
            last ? 60000 : std::uniform_int_distribution(10, 400)(random));
        int status = 0;
        const bool ended = WaitFor(child, lifeTime, &status);
        if (!ended) {
            if (last) {
                std::fprintf(stderr, "crash-safety: the last client did not drain its list\n");
                Kill(child);
                return std::nullopt;
            }
            Kill(child);
            ++figures.kills;
        } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "crash-safety: the client failed (status %d)\n", status);
            return std::nullopt;
        }
        killed.push_back(!ended);
        lifeEnds.push_back(SettledCount(server.store()));
    }
    const ClientLog log = ClientLog::Read(logFile);
    std::vector<std::set<int>> removed;
    for (const ClientLog::Life& life : log.lives) {
        removed.push_back(life.removed);
    }
    Figures judged = Judge(ReceivedNumbers(server.store()), lifeEnds, killed, removed,
                           log.committed, log.queuing);
    judged.kills = figures.kills;
    return judged;
}

pid_t StartBackend(const Setup& setup, int port, const std::filesystem::path& database) {
    const pid_t child =
        Spawn({setup.backend, "--port", std::to_string(port), "--db", database.string()}, true);
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!Listening(port)) {
        if (std::chrono::steady_clock::now() > deadline || WaitFor(child, 0ms)) {
            return -1;
        }
        std::this_thread::sleep_for(2ms);
    }
    return child;
}

// The backend killed and restarted `kills` times under one client after another, each
// queuing a run of results; the last drains what is left.
std::optional<Figures> KillBackend(const Setup& setup, int kills) {
    TempFolder folder;
    const std::filesystem::path logFile = folder.path() / "client.log";
    const std::filesystem::path database = folder.path() / "backend.db";
    std::pair<std::string, std::string> member;
    {
        auto opened = backend::TestBackend::open(database);
        if (!opened) {
            std::fprintf(stderr, "crash-safety: %s\n", opened.error().c_str());
            return std::nullopt;
        }
        member = (*opened)->seedMember("crash-safety");
    }
    const int port = FreePort();
    const std::string server =
        "http://127.0.0.1:" + std::to_string(port) + backend::TestBackend::ROOT;
    std::mt19937 random(setup.seed + 1);
    std::vector<std::size_t> lifeEnds;
    std::vector<bool> killed;
    Figures figures;
    pid_t client = -1;
    const auto startClient = [&](int count) {
        AppendLine(logFile, "life");
        client = Spawn(ClientArguments(setup, server, folder.path(), member,
                                       ClientLog::Read(logFile).next, count, random()));
    };
    for (int life = 0; life <= kills; ++life) {
        const pid_t backendProcess = StartBackend(setup, port, database);
        if (backendProcess < 0) {
            std::fprintf(stderr, "crash-safety: the backend did not start on port %d\n", port);
            return std::nullopt;
        }
        if (life == kills) {
            if (client > 0) {
                WaitFor(client, 60s);
            }
            startClient(0);
            int status = 0;
            const bool drained =
                WaitFor(client, 60s, &status) && WIFEXITED(status) && WEXITSTATUS(status) == 0;
            ::kill(backendProcess, SIGTERM);
            ::waitpid(backendProcess, nullptr, 0);
            if (!drained) {
                std::fprintf(stderr, "crash-safety: the last client did not drain its list\n");
                return std::nullopt;
            }
            killed.push_back(false);
            break;
        }
        if (client < 0 || WaitFor(client, 0ms)) {
            startClient(std::uniform_int_distribution(20, 60)(random));
        }
        std::this_thread::sleep_for(
            std::chrono::milliseconds(std::uniform_int_distribution(10, 300)(random)));
        Kill(backendProcess);
        ++figures.kills;
        killed.push_back(true);
        auto store = backend::BackendStore::open(database);
        if (!store) {
            std::fprintf(stderr, "crash-safety: %s\n", store.error().c_str());
            return std::nullopt;
        }
        lifeEnds.push_back(ReceivedNumbers(**store).size());
        std::this_thread::sleep_for(
            std::chrono::milliseconds(std::uniform_int_distribution(0, 100)(random)));
    }
    auto store = backend::BackendStore::open(database);
    if (!store) {
        return std::nullopt;
    }
    const ClientLog log = ClientLog::Read(logFile);
    const std::vector<int> received = ReceivedNumbers(**store);
    lifeEnds.push_back(received.size());
    // Here the lives are the backend's: a repeat is explained when the backend life that
    // stored the earlier copy was killed with that copy's reply still to go out, so the copy
    // was among the last uploads in flight.
    std::vector<std::set<int>> noneRecorded(lifeEnds.size());
    Figures judged = Judge(received, lifeEnds, killed, noneRecorded, log.committed, log.queuing,
                           UploadDrain::kMaxInFlight);
    judged.kills = figures.kills;
    return judged;
}

void Print(const char* what, const Figures& figures) {
    std::printf(
        "%s: %d kills survived, %d results committed, %d stored by the backend, %d lost, %d "
        "repeats (%d not explained by a kill)\n",
        what, figures.kills, figures.committed, figures.received, figures.lost, figures.duplicates,
        figures.unexplained);
}

}  // namespace

int main(int argc, char** argv) {
    Setup setup{SR_QUEUE_CLIENT, SR_BACKEND_PROGRAM};
    int clientKills = 100;
    int backendKills = 100;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const int value = std::atoi(argv[i + 1]);
        if (name == "--client-kills") {
            clientKills = value;
        } else if (name == "--backend-kills") {
            backendKills = value;
        } else if (name == "--seed") {
            setup.seed = static_cast<unsigned>(value);
        } else {
            std::fprintf(stderr,
                         "usage: crash-safety [--client-kills N] [--backend-kills N] [--seed S]\n");
            return 2;
        }
    }
    bool failed = false;
    const auto report = [&failed](const char* what, const std::optional<Figures>& figures) {
        if (!figures) {
            failed = true;
            std::printf("%s: did not complete\n", what);
            return;
        }
        Print(what, *figures);
        std::fflush(stdout);
        failed = failed || figures->lost > 0 || figures->unexplained > 0;
    };
    if (clientKills > 0) {
        report("client killed", KillClient(setup, clientKills));
    }
    if (backendKills > 0) {
        report("backend killed", KillBackend(setup, backendKills));
    }
    return failed ? 1 : 0;
}
