#pragma once

#include "platform/store/SecretBackend.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace store {

// Protected values in one owner-only (0600) JSON file, used where no Secret Service runs.
// The file is replaced whole through a temporary file, so a crash leaves the old or the new.
class SecretFileBackend : public SecretBackend {
  public:
    explicit SecretFileBackend(std::filesystem::path file);

    bool store(const std::string& name, const std::string& value) override;
    std::optional<std::string> lookup(const std::string& name) override;
    bool clear(const std::string& name) override;

  private:
    nlohmann::json load() const;
    bool write(const nlohmann::json& values) const;

    std::filesystem::path file_;
};

}  // namespace store
