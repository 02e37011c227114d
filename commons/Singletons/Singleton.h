// The older form of the plain process-wide instance: T is made on first use and initialised
// right after, under T's own lock.
#pragma once

#include <memory>
#include <mutex>

#include "commons/Singletons/GenericSingleton.h"

namespace korvel::Commons::Singletons {

template <class T>
class Singleton {
public:
    Singleton() = delete;

    // T needs a public default constructor and an Initialize().
    static T& Instance() {
        std::lock_guard lock(GenericLock<T>::SyncLock);
        static std::unique_ptr<T> owner;
        if (!owner) {
            owner = std::make_unique<T>();
            owner->Initialize();
        }
        return *owner;
    }
};

}  // namespace korvel::Commons::Singletons
