// A pooled scene object of the lightweight pool: pooled under the resource name in `key`,
// switched off while pooled and on while in use.
#pragma once

#include <string>

#include "commons/Pool/Lightweight/IPoolable.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace korvel::Commons::Pool::Lightweight {

class PoolableMono : public engine::Component, public IPoolable {
public:
    // The template's resource name.
    std::string key;

    void Initialize() override { tm = &transform(); }
    void PrepareForUse() override { gameObject().SetActive(true); }
    void PrepareForPool() override { gameObject().SetActive(false); }
    [[nodiscard]] const std::string& Key() const override { return key; }

    // The transform cached by Initialize (the object's own before that).
    [[nodiscard]] engine::Transform& Transform() const {
        engine::Transform* cached = tm.Get();
        return cached != nullptr ? *cached : transform();
    }
    [[nodiscard]] engine::Transform* Parent() const { return Transform().parent(); }
    void SetParent(engine::Transform* parent) { Transform().SetParent(parent); }
    [[nodiscard]] engine::Vector3 Position() const { return Transform().position(); }
    void SetPosition(const engine::Vector3& value) { Transform().SetPosition(value); }
    [[nodiscard]] engine::Vector3 LocalPosition() const { return Transform().localPosition(); }
    void SetLocalPosition(const engine::Vector3& value) { Transform().SetLocalPosition(value); }
    [[nodiscard]] engine::Quaternion Rotation() const { return Transform().rotation(); }
    void SetRotation(const engine::Quaternion& value) { Transform().SetRotation(value); }
    [[nodiscard]] engine::Quaternion LocalRotation() const { return Transform().localRotation(); }
    void SetLocalRotation(const engine::Quaternion& value) { Transform().SetLocalRotation(value); }
    [[nodiscard]] engine::Vector3 LocalScale() const { return Transform().localScale(); }
    void SetLocalScale(const engine::Vector3& value) { Transform().SetLocalScale(value); }

private:
    engine::Handle<engine::Transform> tm;
};

}  // namespace korvel::Commons::Pool::Lightweight
