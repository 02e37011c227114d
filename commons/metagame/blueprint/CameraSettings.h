// The meta camera's authored settings, handed to the camera when the
// bookstore scene runs: how far a drag pans, how a released pan glides and
// bounces at the borders, how fast it settles, the zoom range and the
// automatic zoom of a focus. The plugin only passes them on.
#pragma once

#include "engine/animation/AnimationCurve.h"

namespace korvel::Commons::MetaGame::Blueprint {

struct CameraSettings {
    float DragSpeed = 5.0f;                         // pan per screen width of drag
    float ReleaseSpeedFallOff = 5.0f;               // glide velocity lost per second
    float BorderCollisionVelocityLossRatio = 0.5f;  // velocity kept, reversed, at a border
    float DampeningTime = 0.5f;                     // seconds to settle on a target
    float DampeningMaxSpeed = 20.0f;
    float MinCameraSize = 7.0f;  // closest zoom (half the view's height)
    float MaxCameraSize = 9.0f;
    float ZoomSpeed = 0.005f;  // size per pixel of pinch
    float AutoZoomInSpeed = 0.5f;
    float AutoZoomOutSpeed = 0.5f;
    // Zoom fraction 0..1 to size fraction 0..1; no keys is the straight line.
    engine::AnimationCurve AutoZoomCurve;
    float AutoZoomSecondsBeforeZoomOut = 1.0f;
    float SectionFocusDampeningTime = 0.0f;
    float SectionFocusDampeningMaxSpeed = 0.0f;

    [[nodiscard]] float ZoomCurve(float fraction) const {
        return AutoZoomCurve.keys().empty() ? fraction : AutoZoomCurve.Evaluate(fraction);
    }

    template <class V>
    void Fields(V& v) {
        v("DragSpeed", DragSpeed);
        v("ReleaseSpeedFallOff", ReleaseSpeedFallOff);
        v("BorderCollisionVelocityLossRatio", BorderCollisionVelocityLossRatio);
        v("DampeningTime", DampeningTime);
        v("DampeningMaxSpeed", DampeningMaxSpeed);
        v("MinCameraSize", MinCameraSize);
        v("MaxCameraSize", MaxCameraSize);
        v("ZoomSpeed", ZoomSpeed);
        v("AutoZoomInSpeed", AutoZoomInSpeed);
        v("AutoZoomOutSpeed", AutoZoomOutSpeed);
        v("AutoZoomCurve", AutoZoomCurve);
        v("AutoZoomSecondsBeforeZoomOut", AutoZoomSecondsBeforeZoomOut);
        v("SectionFocusDampeningTime", SectionFocusDampeningTime);
        v("SectionFocusDampeningMaxSpeed", SectionFocusDampeningMaxSpeed);
    }
};

}  // namespace korvel::Commons::MetaGame::Blueprint
