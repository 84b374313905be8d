#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

// A stand-in for the desktop's opener: a script in `folder` that writes down the arguments it
// was given (their number first, then one a line) and does nothing else. A shell would have
// split an argument or run what it carries.
class FakeOpener {
  public:
    explicit FakeOpener(const std::filesystem::path& folder)
        : program_(folder / "opener"), out_(folder / "opener-args") {
        std::ofstream(program_) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > " << out_.string()
                                << ".tmp && mv " << out_.string() << ".tmp " << out_.string()
                                << "\n";
        std::filesystem::permissions(program_, std::filesystem::perms::owner_all);
    }

    const std::filesystem::path& program() const { return program_; }
    bool ran() const { return std::filesystem::exists(out_); }
    // What the script was given; "" when it has not run within 5 s.
    std::string arguments() const {
        for (int i = 0; i < 500 && !ran(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::ifstream in(out_);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

  private:
    std::filesystem::path program_;
    std::filesystem::path out_;
};
