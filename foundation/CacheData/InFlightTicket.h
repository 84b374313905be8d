#pragma once

#include <memory>
#include <set>
#include <string>

// Marks one queued record as being uploaded for as long as the ticket lives. The ticket
// travels inside the request's callback, so a request that ends, or is dropped with its
// scene, frees the record for the next submit.
class InFlightTicket {
  public:
    using Set = std::set<std::string>;

    InFlightTicket(std::weak_ptr<Set> set, std::string uuid)
        : set_(std::move(set)), uuid_(std::move(uuid)) {}
    ~InFlightTicket() { release(); }
    InFlightTicket(const InFlightTicket&) = delete;
    InFlightTicket& operator=(const InFlightTicket&) = delete;

    void release() {
        if (auto set = set_.lock()) {
            set->erase(uuid_);
        }
        set_.reset();
    }

  private:
    std::weak_ptr<Set> set_;
    std::string uuid_;
};
