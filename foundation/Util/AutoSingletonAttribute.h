#pragma once

#include <string_view>

// Tells MonoSingleton<T>::Instance what to do when no T exists in the scene: make one
// (as a bare object when resPath is empty, else from the object template named resPath) or
// answer none. A class declares it as `static constexpr AutoSingletonAttribute
// autoSingleton{...};`; a class that declares none inherits its base's.
struct AutoSingletonAttribute {
    constexpr AutoSingletonAttribute(bool autoCreate_, std::string_view resPath_)
        : autoCreate(autoCreate_), resPath(resPath_) {}
    bool autoCreate;
    std::string_view resPath;
};
