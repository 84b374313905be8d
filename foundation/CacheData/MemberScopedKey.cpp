/*
 * Plain joining: name "level", suffix "Max" and id "7" give "levelMax7".
 */
#include "foundation/CacheData/MemberScopedKey.h"

#include "foundation/CacheData/CacheDataUser.h"

std::string MemberScopedKey::Build(const std::string& name, const std::string& suffix) {
    return name + suffix + CacheDataUser::Instance().getId();
}
