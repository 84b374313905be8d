#pragma once

#include "platform/store/SecretBackend.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace store {

// Protected storage for tokens and other secrets: the Secret Service when one answers, else
// an owner-only file in the data folder, apart from the database.
class SecretStore {
  public:
    struct Opened {
        std::unique_ptr<SecretStore> store;
        std::string message;  // which storage is used; never a value
    };

    static Opened open(const std::filesystem::path& dataFolder, const std::string& schemaName,
                       std::chrono::milliseconds serviceTimeout = std::chrono::milliseconds(1500));
    explicit SecretStore(std::unique_ptr<SecretBackend> backend);

    // "" when nothing is stored under the name or the storage cannot be read.
    std::string get(const std::string& name) const;
    bool set(const std::string& name, const std::string& value);
    bool remove(const std::string& name);

    static constexpr const char* kFileName = "secrets.json";

  private:
    std::unique_ptr<SecretBackend> backend_;
};

}  // namespace store
