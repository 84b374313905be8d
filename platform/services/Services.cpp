/*
 * Holds the process-wide service table and reads shipped files through it.
 */
#include "platform/services/Services.h"

#include <utility>

#include "platform/net/ShippedFiles.h"

namespace platform {

namespace {
Services& table() {
    static Services services;
    return services;
}
}  // namespace

Services& Services::current() {
    return table();
}

Services Services::install(Services services) {
    // Swaps the whole table, so services left unset in the new one become null.
    return std::exchange(table(), std::move(services));
}

Result<std::string> readShippedFile(const std::string& dataPath) {
    // Looked up on each call, so a newly installed table takes effect at once.
    const net::ShippedFiles* files = Services::current().shippedFiles;
    if (files == nullptr) {
        return Failure{"no data folder"};
    }
    return files->readFromDataPath(dataPath);
}

}  // namespace platform
