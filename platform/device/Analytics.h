#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace device {

// Stand-in for the analytics service: usage events are kept in memory and appended, one JSON
// object a line, to an owner-only file in the data folder. Values registered as never to be
// recorded (tokens, open ids) are masked wherever they would appear.
class Analytics {
  public:
    struct Event {
        std::string category;
        std::string label;
    };
    struct Start {
        std::string service;
        std::string channel;
    };

    explicit Analytics(const std::filesystem::path& dataFolder);

    void start(const std::string& service, const std::string& channel);
    void event(const std::string& category, const std::string& label);
    void neverRecord(const std::string& secret);

    const std::vector<Event>& events() const { return events_; }
    const std::vector<Start>& starts() const { return starts_; }

    static constexpr const char* kFileName = "analytics.jsonl";

  private:
    std::string masked(std::string text) const;

    std::filesystem::path file_;
    std::vector<std::string> secrets_;
    std::vector<Event> events_;
    std::vector<Start> starts_;
};

}  // namespace device
