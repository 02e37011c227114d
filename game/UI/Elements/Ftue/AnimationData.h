// The authored pieces of the tutorial screen: a hand or marker object placed
// on a target (with an offset), the animation of a type made of such objects
// (on one target, or paired with the targets of a group), and an indicator
// shown by its id.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "game/Gameflow/FtueFlow/Domain/FtueAnimationTypes.h"

namespace korvel::Plovets::UI::Elements::Ftue {

// How a hand moves while it plays.
enum class HandMotion {
    // Presses the target again and again.
    Tap,
    // Travels from the target to `travelTargetId`, as a finger dragging.
    Drag
};

struct AnimationObject {
    engine::Handle<engine::GameObject> animationObject;
    engine::Handle<engine::Transform> animationRoot;
    engine::Vector2 offset;
    HandMotion motion = HandMotion::Tap;
    // Where a drag ends: a target id (its offset is the same `offset`).
    std::string travelTargetId;
};

struct AnimationData {
    Gameflow::FtueFlow::Domain::FtueAnimationTypes type =
        Gameflow::FtueFlow::Domain::FtueAnimationTypes::None;
    std::vector<AnimationObject> animationObjects;
    // A target id, or a group id when `isMulti`.
    std::string targetObjectId;
    bool isMulti = false;
};

struct IndicatorData {
    AnimationObject target;
    std::string typeId;
    // The target the indicator stands on.
    std::string targetObjectId;
};

}  // namespace korvel::Plovets::UI::Elements::Ftue
