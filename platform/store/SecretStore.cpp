/*
 * Picks one of two storage backends when opened and forwards each later call to it. The choice is
 * made once: a service that stops answering afterwards does not switch the store to the file.
 */
#include "platform/store/SecretStore.h"

#include "platform/store/DataFolder.h"
#include "platform/store/SecretFileBackend.h"
#include "platform/store/SecretServiceBackend.h"

namespace store {

SecretStore::Opened SecretStore::open(const std::filesystem::path& dataFolder,
                                      const std::string& schemaName,
                                      std::chrono::milliseconds serviceTimeout) {
    // A null result covers both a missing bus and a service that did not answer in time, and leads
    // to the file below.
    if (auto service = SecretServiceBackend::connect(schemaName, serviceTimeout)) {
        return {std::make_unique<SecretStore>(std::move(service)),
                "secrets: kept in the Secret Service"};
    }
    std::string folderError;
    DataFolder::ensure(dataFolder, folderError);
    const std::filesystem::path file = dataFolder / kFileName;
    // Creating the backend only records the path; the file itself appears with the first
    // successful write.
    return {std::make_unique<SecretStore>(std::make_unique<SecretFileBackend>(file)),
            "secrets: no Secret Service answered; kept in the owner-only file " + file.string()};
}

SecretStore::SecretStore(std::unique_ptr<SecretBackend> backend) : backend_(std::move(backend)) {}

std::string SecretStore::get(const std::string& name) const {
    // A missing entry and an empty one look the same to the caller.
    return backend_->lookup(name).value_or("");
}

bool SecretStore::set(const std::string& name, const std::string& value) {
    // An empty secret means none: clearing keeps no empty entry behind in the storage.
    return value.empty() ? backend_->clear(name) : backend_->store(name, value);
}

bool SecretStore::remove(const std::string& name) {
    return backend_->clear(name);
}

}  // namespace store
