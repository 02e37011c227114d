// A lazily found or made process-wide scene component T (which derives from
// GenericComponentSingleton<T>): the scene's own one, else a new object named after T that
// survives scene loads. A second T made later removes its own object at creation.
#pragma once

#include <mutex>
#include <string>
#include <typeinfo>

#include "commons/Singletons/GenericSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Demangle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace korvel::Commons::Singletons {

// T's class name without its namespaces.
inline std::string ShortTypeName(const std::type_info& type) {
    std::string name = engine::DemangledTypeName(type);
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

template <class T>
class GenericComponentSingleton : public engine::Component {
public:
    // Needs a running engine.
    static T& Instance() {
        if (T* current = instance.Get(); current != nullptr)
            return Ready(*current);
        std::lock_guard lock(GenericLock<T>::SyncLock);
        if (T* current = instance.Get(); current == nullptr) {
            T* found = engine::Object::FindObjectOfType<T>(true);
            if (found == nullptr) {
                engine::GameObject& holder = engine::GameObject::Create(ShortTypeName(typeid(T)));
                engine::Object::DontDestroyOnLoad(holder);
                found = &holder.AddComponent<T>();
            }
            instance = found;
        }
        return Ready(*instance.Get());
    }

    [[nodiscard]] bool Initialized() const { return initialized; }

    void Awake() override {
        if (T* current = instance.Get(); current != nullptr && current != this) {
            engine::Object::Destroy(gameObject());
            return;
        }
        instance = static_cast<T*>(this);
        OnCreated();
    }

protected:
    virtual void Initialize() {}
    // Runs once when the first instance is made.
    virtual void OnCreated() {}

private:
    static T& Ready(T& current) {
        auto& base = static_cast<GenericComponentSingleton&>(current);
        if (!base.initialized) {
            base.initialized = true;
            base.Initialize();
        }
        return current;
    }

    bool initialized = false;
    static inline engine::Handle<T> instance;
};

}  // namespace korvel::Commons::Singletons
