/*
 * Gives each default-constructed record a fresh random uuid; a copied record shares its source's.
 */
#include "foundation/Bean/BaseBean.h"

#include <uuid/uuid.h>

std::string BaseBean::NewGuid() {
    uuid_t raw;
    uuid_generate_random(raw);
    // 36 characters plus the terminating NUL.
    char text[37];
    uuid_unparse_lower(raw, text);
    return text;
}

BaseBean::BaseBean() : uuid_(NewGuid()) {}
