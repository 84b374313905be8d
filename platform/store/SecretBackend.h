#pragma once

#include <optional>
#include <string>

namespace store {

// Where protected values live. Implementations never write a value to a log.
class SecretBackend {
  public:
    virtual ~SecretBackend() = default;
    virtual bool store(const std::string& name, const std::string& value) = 0;
    virtual std::optional<std::string> lookup(const std::string& name) = 0;
    virtual bool clear(const std::string& name) = 0;
};

}  // namespace store
