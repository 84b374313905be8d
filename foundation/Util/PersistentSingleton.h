#pragma once

#include "foundation/Util/Singleton.h"

// A Singleton whose object survives scene loads.
template <class T>
class PersistentSingleton : public Singleton<T> {
  protected:
    void awake() override {
        Singleton<T>::awake();
        // Only the kept instance is marked: marking a duplicate that is about to die would
        // keep its whole scene root alive across loads.
        if (StaticInstance<T>::Instance() == static_cast<T*>(this))
            this->engine().keepOnLoad(this->gameObject());
    }
};
