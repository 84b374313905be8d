#include "foundation/Bean/BaseBean.h"

#include <uuid/uuid.h>

namespace {

std::string newGuid() {
    uuid_t raw;
    uuid_generate_random(raw);
    char text[37];
    uuid_unparse_lower(raw, text);
    return text;
}

}  // namespace

BaseBean::BaseBean() : uuid_(newGuid()) {}
