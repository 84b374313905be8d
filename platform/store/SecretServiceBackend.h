#pragma once

#include "platform/store/SecretBackend.h"

#include <chrono>
#include <memory>
#include <string>

namespace store {

// Protected values in the desktop's Secret Service (GNOME Keyring, KWallet...), through
// libsecret, under a schema named after the program.
class SecretServiceBackend : public SecretBackend {
  public:
    // Nothing when no session bus is configured, or when no Secret Service answers a lookup
    // within the timeout: the caller then falls back to a file instead of hanging.
    static std::unique_ptr<SecretServiceBackend> connect(const std::string& schemaName,
                                                         std::chrono::milliseconds timeout);
    ~SecretServiceBackend() override;

    bool store(const std::string& name, const std::string& value) override;
    std::optional<std::string> lookup(const std::string& name) override;
    bool clear(const std::string& name) override;

  private:
    struct Schema;  // libsecret's schema; its type cannot be declared ahead

    explicit SecretServiceBackend(std::unique_ptr<Schema> schema, std::string label);

    std::unique_ptr<Schema> schema_;
    std::string label_;
};

}  // namespace store
