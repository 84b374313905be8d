#pragma once

#include <deque>
#include <string>

namespace platform {

// The program's own log, the engine log of a phone: each line goes to standard error and the
// newest lines are kept for whoever wants to read them back (tests). Main thread only.
class Log {
  public:
    static constexpr std::size_t kKeptLines = 200;

    static void write(const std::string& line);
    static const std::deque<std::string>& lines();
    static void clear();

  private:
    static std::deque<std::string>& kept();
};

}  // namespace platform
