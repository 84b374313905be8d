#include "tests/backend/TestBackend.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

// sightreader-backend --port P --db FILE: the test backend as a program, for local runs. It
// serves until SIGINT or SIGTERM.
int main(int argc, char** argv) {
    int port = 8181;
    std::string database = ":memory:";
    for (int i = 1; i < argc; i += 2) {
        const std::string option = argv[i];
        if (i + 1 < argc && option == "--port") {
            port = std::atoi(argv[i + 1]);
        } else if (i + 1 < argc && option == "--db") {
            database = argv[i + 1];
        } else {
            std::fprintf(stderr, "usage: sightreader-backend [--port P] [--db FILE]\n");
            return 2;
        }
    }
    // The signals are taken by sigwait below, so the server threads never see them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    Result<std::unique_ptr<backend::TestBackend>> opened = backend::TestBackend::open(database);
    if (!opened) {
        std::fprintf(stderr, "sightreader-backend: %s\n", opened.error().c_str());
        return 1;
    }
    backend::TestBackend& server = **opened;
    if (port <= 0 || !server.start(port)) {
        std::fprintf(stderr, "sightreader-backend: cannot listen on 127.0.0.1:%d\n", port);
        return 1;
    }
    std::printf("sightreader-backend: %s\n", server.baseUrl().c_str());
    std::fflush(stdout);
    int signal = 0;
    sigwait(&stopSignals, &signal);
    server.stop();
    return 0;
}
