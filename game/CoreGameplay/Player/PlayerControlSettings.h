// How the player's drag moves a piece: the picker, the lift above the finger, the drag speeds
// and the smoothing times, with phone and tablet values.
#pragma once

#include "game/CoreGameplay/Player/GameObjectPicker2D.h"

namespace korvel::Plovets::CoreGameplay::Player {

// Plain tuning values for picking up and dragging a piece, which PlayerControls copies when it is
// initialized. Changing a settings object afterwards therefore does not affect controls already
// running.
struct PlayerControlSettings {
    GameObjectPicker2D picker;
    // When on, a picked-up piece is centred sideways on the pointer; when off, it keeps its own x.
    bool blockDragHorizontalCenteringEnabled = false;
    // World units added to the pointer's y on pick-up.
    float blockPickUpOffset = 0.5f;
    // Multiplies the vertical part of each drag move: at 1.3, a pointer move of 1 unit up raises
    // the target by 1.3.
    float blockVerticalDragSpeed = 1.3f;
    // Seconds that set the easing rate until the first drag move arrives; dragLerpTime takes over
    // from then on. Zero or less makes the piece jump straight to its target.
    float pickUpLerpTime = 0.05f;
    float dragLerpTime = 0.05f;
    float dragHorizontalAmplifier = 1.0f;
    float tabletBlockPickUpOffset = 1.0f;
    float tabletBlockVerticalDragSpeed = 1.0f;

    const GameObjectPicker2D& Picker() const { return picker; }
    bool BlockDragHorizontalCenteringEnabled() const { return blockDragHorizontalCenteringEnabled; }
    float BlockPickUpOffset() const { return blockPickUpOffset; }
    float BlockVerticalDragSpeed() const { return blockVerticalDragSpeed; }
    float PickUpLerpTime() const { return pickUpLerpTime; }
    float DragLerpTime() const { return dragLerpTime; }
    float DragHorizontalAmplifier() const { return dragHorizontalAmplifier; }
    float TabletBlockPickUpOffset() const { return tabletBlockPickUpOffset; }
    float TabletBlockVerticalDragSpeed() const { return tabletBlockVerticalDragSpeed; }

    // Visits the fields by name, so a new setting must be added here too for a visitor to see it.
    template <class V>
    void Fields(V& v) {
        v("picker", picker);
        v("blockDragHorizontalCenteringEnabled", blockDragHorizontalCenteringEnabled);
        v("blockPickUpOffset", blockPickUpOffset);
        v("blockVerticalDragSpeed", blockVerticalDragSpeed);
        v("pickUpLerpTime", pickUpLerpTime);
        v("dragLerpTime", dragLerpTime);
        v("dragHorizontalAmplifier", dragHorizontalAmplifier);
        v("tabletBlockPickUpOffset", tabletBlockPickUpOffset);
        v("tabletBlockVerticalDragSpeed", tabletBlockVerticalDragSpeed);
    }
};

}  // namespace korvel::Plovets::CoreGameplay::Player
