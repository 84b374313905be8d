#pragma once

#include "foundation/Util/StaticInstance.h"

// A StaticInstance that keeps the first component: a later one destroys its own object.
template <class T>
class Singleton : public StaticInstance<T> {
  protected:
    void awake() override {
        T* existing = StaticInstance<T>::Instance();
        if (existing && existing != static_cast<T*>(this)) {
            this->engine().destroy(this->gameObject());
            return;
        }
        StaticInstance<T>::awake();
    }
};
