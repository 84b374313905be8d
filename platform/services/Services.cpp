#include "platform/services/Services.h"

#include <utility>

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
    return std::exchange(table(), std::move(services));
}

}  // namespace platform
