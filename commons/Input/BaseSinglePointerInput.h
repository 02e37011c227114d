// The base of single-pointer input components: it takes the events of one pointer only
// (the first finger on a touch screen, the left mouse button otherwise), switches on when a
// level starts and off when the player completes or fails it, and finds its handler on the
// object tagged "Player".
#pragma once

#include <vector>

#include "commons/Input/IInputHandler.h"
#include "commons/Levels/LevelEvents.h"
#include "commons/Player/PlayerEntity.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEventData.h"

namespace korvel::Commons::Input {

template <class T>
class BaseSinglePointerInput : public engine::Component {
public:
    void Initialize(engine::Transform& space) { myTransform_ = &space; }

    // Waits for a level to start.
    void Enable() {
        active_ = false;
        expectedPointerId_ = GetExpectedPointerId();
        subscriptions_.clear();
        subscriptions_.push_back(Levels::LevelEvents::OnLevelStarted.SubscribeScoped(
            [this](int level) { LevelStarted(level); }));
        subscriptions_.push_back(
            Player::PlayerEntity::OnPlayerCompletedLevel.SubscribeScoped([this] { LevelEnded(); }));
        subscriptions_.push_back(
            Player::PlayerEntity::OnPlayerFailedLevel.SubscribeScoped([this] { LevelEnded(); }));
    }
    void Disable() { subscriptions_.clear(); }

    virtual void LevelStarted(int) {
        active_ = true;
        handlerObject_ = engine::GameObject::FindWithTag("Player");
    }
    virtual void LevelEnded() {
        active_ = false;
        if (T* handler = Handler()) {
            handler->HandleInputDeactivated();
        }
    }

    bool ShouldProcessInput(const engine::PointerEventData& event) const {
        return active_ && event.pointerId == expectedPointerId_;
    }
    // Where the pointer's current hit lies, in the local space given to Initialize.
    engine::Vector3 GetCurrentRaycastLocalPosition(const engine::PointerEventData& event) const {
        const engine::Vector3 world = event.pointerCurrentRaycast.worldPosition;
        const engine::Transform* space = myTransform_.Get();
        return space != nullptr ? space->InverseTransformPoint(world) : world;
    }
    static int GetExpectedPointerId() { return engine::Input::touchSupported() ? 0 : -1; }

    bool IsActive() const { return active_; }
    int ExpectedPointerId() const { return expectedPointerId_; }
    // The handler on the player object; null before a level starts or when it has none.
    T* Handler() const {
        engine::GameObject* object = handlerObject_.Get();
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }

protected:
    // Used by a derived component that listens to another level-started event.
    void SetExpectedPointerId(int id) { expectedPointerId_ = id; }

private:
    bool active_ = false;
    int expectedPointerId_ = -1;
    engine::Handle<engine::Transform> myTransform_;
    engine::Handle<engine::GameObject> handlerObject_;
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace korvel::Commons::Input
