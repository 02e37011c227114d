// An extendable pool of scene objects made from a named template whose root
// carries a pooled component T. Elements are referred to by handle, so an
// element destroyed behind the pool's back reads as empty, not dangling.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <typeinfo>

#include "commons/Exceptions/ArgumentException.h"
#include "commons/Pool/Extendable/PoolBase.h"
#include "commons/Pool/Extendable/PoolableGameObjectBehaviourBase.h"
#include "engine/core/Demangle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Resources.h"

namespace korvel::Commons::Pool::Extendable {

template <class T>
class GameObjectPool : public PoolBase<engine::Handle<T>> {
    static_assert(std::is_base_of_v<PoolableGameObjectBehaviourBase, T>);

public:
    using Element = engine::Handle<T>;
    using Base = PoolBase<Element>;

    // Throws ArgumentException for a template that is not registered and
    // PoolMismatchException for one whose root has no T.
    GameObjectPool(
        const std::string& templateName, const PoolParameters& parameters,
        bool isRootKeepingUnderTransform, BackOffPredicateType backOffPredicate = nullptr,
        PoolableGameObjectBehaviourBase::SelfRecycleCallback selfRecycleCallback = nullptr)
        : Base(parameters, std::move(backOffPredicate)),
          prefab_(templateName),
          prefabInstanceID_(static_cast<int>(std::hash<std::string>{}(templateName)&0x7FFFFFFF)),
          isRootKeepingUnderTransform_(isRootKeepingUnderTransform),
          selfRecycleCallback_(std::move(selfRecycleCallback)) {
        if (templateName.empty() || !engine::Resources::HasTemplate(templateName)) {
            throw ArgumentException("Prefab for pool type of " +
                                        engine::DemangledTypeName(typeid(GameObjectPool)) +
                                        " is null.",
                                    "prefab");
        }
        CheckTemplate();
        if (isRootKeepingUnderTransform_) {
            root_ = &engine::GameObject::Create(templateName).transform();
        }
    }

    // Moves the pool's root under node, or makes node the root; elements are
    // kept under the root from now on.
    void SetCustomRoot(engine::Transform& node) {
        if (engine::Transform* current = root_.Get()) {
            current->SetParent(&node);
        } else {
            root_ = &node;
        }
        isRootKeepingUnderTransform_ = true;
    }

    void Recycle(Element element) override {
        if (!this->Owns(element) || !this->IsInUse(element)) {
            return;
        }
        Base::Recycle(element);
        if (engine::Transform* root = root_.Get(); isRootKeepingUnderTransform_ && root) {
            element->transform().SetParent(root, true);
        }
    }
    // The element on that scene object; an unknown object is ignored.
    void Recycle(engine::GameObject& sceneObject) {
        auto found = instanceIDToPoolable_.find(sceneObject.GetInstanceID());
        if (found != instanceIDToPoolable_.end()) {
            Recycle(found->second);
        }
    }

protected:
    Element CreateNew() override {
        engine::Transform* parent = isRootKeepingUnderTransform_ ? root_.Get() : nullptr;
        engine::GameObject& clone = engine::Resources::Instantiate(prefab_, parent);
        T* component = clone.GetComponent<T>();
        if (component == nullptr) {
            engine::Object::Destroy(clone);
            throw PoolMismatchException(MismatchMessage());
        }
        Element element(component);
        if (selfRecycleCallback_) {
            component->SetSelfRecycler(selfRecycleCallback_, prefabInstanceID_);
        }
        this->RegisterNew(element);
        instanceIDToPoolable_[clone.GetInstanceID()] = element;
        return element;
    }
    void Destroy(Element element) override {
        this->Forget(element);
        for (auto it = instanceIDToPoolable_.begin(); it != instanceIDToPoolable_.end(); ++it) {
            if (it->second == element) {
                instanceIDToPoolable_.erase(it);
                break;
            }
        }
        if (T* component = element.Get()) {
            engine::Object::Destroy(component->gameObject());
        }
    }

private:
    std::string MismatchMessage() const {
        return "Pool prefab " + prefab_ + " doesn't have a PoolableGameObjectBehaviour of type " +
               engine::DemangledTypeName(typeid(T)) + " ";
    }
    // Builds the template once under a switched-off holder, so none of its
    // components wake, and looks for T on its root.
    void CheckTemplate() {
        engine::GameObject& holder = engine::GameObject::Create("_PoolTemplateCheck");
        holder.SetActive(false);
        engine::GameObject& probe = engine::Resources::Instantiate(prefab_, &holder.transform());
        const bool matches = probe.GetComponent<T>() != nullptr;
        engine::Object::Destroy(holder);
        if (!matches) {
            throw PoolMismatchException(MismatchMessage());
        }
    }

    std::map<int, Element> instanceIDToPoolable_;
    std::string prefab_;
    int prefabInstanceID_;
    engine::Handle<engine::Transform> root_;
    bool isRootKeepingUnderTransform_;
    PoolableGameObjectBehaviourBase::SelfRecycleCallback selfRecycleCallback_;
};

}  // namespace korvel::Commons::Pool::Extendable
