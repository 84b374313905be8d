#include "tests/backend/TestBackend.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

backend::TestBackend* running = nullptr;

void onSignal(int) {
    if (running != nullptr) {
        running->stop();
    }
}

}  // namespace

// sightreader-backend --port P --db FILE: the test backend as a program, for local runs.
int main(int argc, char** argv) {
    int port = 8181;
    std::string database = ":memory:";
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--port") {
            port = std::atoi(argv[i + 1]);
        } else if (option == "--db") {
            database = argv[i + 1];
        } else {
            std::fprintf(stderr, "usage: sightreader-backend [--port P] [--db FILE]\n");
            return 2;
        }
    }
    backend::TestBackend server(database);
    if (!server.start(port)) {
        std::fprintf(stderr, "sightreader-backend: cannot listen on 127.0.0.1:%d\n", port);
        return 1;
    }
    running = &server;
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    std::printf("sightreader-backend: %s\n", server.baseUrl().c_str());
    std::fflush(stdout);
    server.wait();
    return 0;
}
