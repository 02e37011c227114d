// The older form of the scene-component singleton: a component base with its own
// initialisation flag and creation callback, and the singleton that finds or makes it.
#pragma once

#include <mutex>
#include <typeinfo>

#include "commons/Singletons/GenericComponentSingleton.h"

namespace korvel::Commons::Singletons {

class SingletonComponentBase : public engine::Component {
public:
    [[nodiscard]] bool IsInitialized() const { return initialized; }
    // Runs Initialize once.
    void EnsureInitialized() {
        if (!initialized) {
            initialized = true;
            Initialize();
        }
    }

protected:
    virtual void Initialize() {}
    virtual void OnCreated() {}

private:
    bool initialized = false;
};

template <class T>
class ComponentSingleton {
public:
    ComponentSingleton() = delete;

    // The scene's T, else a new object named after T that survives scene loads.
    static T& Instance() {
        static_assert(std::is_base_of_v<SingletonComponentBase, T>);
        std::lock_guard lock(GenericLock<T>::SyncLock);
        T* current = instance.Get();
        if (current == nullptr) {
            current = engine::Object::FindObjectOfType<T>(true);
            if (current == nullptr) {
                engine::GameObject& holder = engine::GameObject::Create(ShortTypeName(typeid(T)));
                engine::Object::DontDestroyOnLoad(holder);
                current = &holder.AddComponent<T>();
            }
            instance = current;
        }
        current->EnsureInitialized();
        return *current;
    }

private:
    static inline engine::Handle<T> instance;
};

}  // namespace korvel::Commons::Singletons
