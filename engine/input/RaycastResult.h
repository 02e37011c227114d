// One object under a screen point, as a raycaster reports it.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class BaseRaycaster;

struct RaycastResult {
    Handle<GameObject> gameObject;
    Handle<BaseRaycaster> module;  // the raycaster that found it
    float distance = 0.0f;         // from the camera, for scene objects
    int index = 0;                 // its place in its raycaster's list
    int depth = 0;                 // for UI objects: 0 is the topmost
    Vector3 worldPosition;
    Vector3 worldNormal;
    Vector2 screenPosition;

    bool isValid() const { return gameObject.IsAlive(); }
    void Clear() { *this = RaycastResult{}; }
};

}  // namespace engine
