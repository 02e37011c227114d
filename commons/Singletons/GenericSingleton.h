// A lazily created process-wide instance of a plain class T (which derives
// from GenericSingleton<T>). Creation takes a lock of its own per type and
// runs T's Initialize once.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>

namespace korvel::Commons::Singletons {

template <class T>
struct GenericLock {
    static inline std::mutex SyncLock;
};

template <class T>
class GenericSingleton {
public:
    GenericSingleton(const GenericSingleton&) = delete;
    GenericSingleton& operator=(const GenericSingleton&) = delete;
    virtual ~GenericSingleton() = default;

    static T& Instance() {
        T* current = instance_.load(std::memory_order_acquire);
        if (current == nullptr) {
            std::lock_guard lock(GenericLock<T>::SyncLock);
            current = instance_.load(std::memory_order_relaxed);
            if (current == nullptr) {
                static std::unique_ptr<T> owner;
                owner.reset(new T());
                if (!owner->initialized) {
                    owner->Initialize();
                    owner->initialized = true;
                }
                current = owner.get();
                instance_.store(current, std::memory_order_release);
            }
        }
        return *current;
    }

protected:
    GenericSingleton() = default;
    virtual void Initialize() {}

private:
    bool initialized = false;
    static inline std::atomic<T*> instance_{nullptr};
};

}  // namespace korvel::Commons::Singletons
