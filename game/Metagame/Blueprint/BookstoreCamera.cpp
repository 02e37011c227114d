// The bookstore camera's pans, glides, zooms and focus moves.
#include "game/Metagame/Blueprint/BookstoreCamera.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace korvel::Plovets::Metagame::Blueprint {

namespace {
// Below this squared speed a glide stops.
constexpr float kStopSpeedSquared = 0.1f;
// Closer than this (squared) a focus move counts as arrived.
constexpr float kArrivedSquared = 0.01f;
}  // namespace

// Moves a camera over the ground plane with two points: targetPos, where it should rest, and
// position, which LateUpdate eases towards it. Drags, glides and focus moves send their resting
// point through SetPositionTo, which also notes it in the saved record. Configure sets the borders
// and Initialize makes the zoom handlers, both needed before Update settles the size and
// LateUpdate the place. canDrag gates the player's input and is off during the fade-in and while a
// focus is held.
void BookstoreCamera::Configure(const BookstoreView& view, Borders area, engine::Vector3 start) {
    look = view;
    settings = view.moves;
    borders = area;
    position = oldPos = targetPos = Clamped(engine::Vector3(start.x, 0.0f, start.z));
    size = settings.MaxCameraSize;
}

void BookstoreCamera::Initialize(
    const CameraSettings& given,
    korvel::Commons::MetaGame::Blueprint::IBlueprintPersistentData& record,
    korvel::Commons::MetaGame::Blueprint::IExpeditableAnimationController& animations) {
    ++initializations;
    // The scene's descriptor carries the layout's camera settings to the plugin.
    settings = given;
    persistence = &record;
    expeditable = &animations;
    // No fade-in time means no fade, which also keeps LateUpdate from dividing by zero.
    isFadingIn = look.fadeInSeconds > 0.0f;
    fadeAlpha = isFadingIn ? 1.0f : 0.0f;
    dampeningTime = settings.DampeningTime;
    dampeningMaxSpeed = settings.DampeningMaxSpeed;
    // A saved resting point outside the borders (the layout changed) is refused.
    if (const auto saved = record.LastCameraPosition(); saved && IsPositionValid(*saved)) {
        // The three points move together, so the camera appears at the saved place instead of
        // travelling there.
        position = oldPos = targetPos = engine::Vector3(saved->x, 0.0f, saved->z);
    }
    velocity = dampeningVelocity = engine::Vector3::zero();
    // AutoZoomHandler keeps a reference to its settings, so it gets the member, which outlasts the
    // call, and not the caller's object.
    autoZoom = std::make_unique<AutoZoomHandler>(settings, [] { return engine::Time::timeAsDouble(); });
    manuelZoom = std::make_unique<ManuelZoomHandler>(settings);
    canDrag = !isFadingIn;
    manuelZoom->ToggleZoom(canDrag);
    isInitialized = true;
}

void BookstoreCamera::Terminate() {
    isInitialized = false;
    isDragging = false;
    gliding = false;
    focus.reset();
    persistence = nullptr;
    expeditable = nullptr;
}

bool BookstoreCamera::IsPositionValid(engine::Vector3 p) const {
    // The borders themselves count as inside, so a point from Clamped passes this test.
    return p.x >= borders.minX && p.x <= borders.maxX && p.z >= borders.minZ &&
           p.z <= borders.maxZ;
}

engine::Vector3 BookstoreCamera::Clamped(engine::Vector3 p) const {
    return engine::Vector3(std::clamp(p.x, borders.minX, borders.maxX), 0.0f,
                           std::clamp(p.z, borders.minZ, borders.maxZ));
}

void BookstoreCamera::SetPositionTo(engine::Vector3 p, bool willOverrideValidation) {
    p.y = 0.0f;
    if (!willOverrideValidation && !IsPositionValid(p)) {
        // Up against a border: as far as it goes, and the glide bounces back
        // off that border (a move along it goes on).
        const engine::Vector3 inside = Clamped(p);
        // With a ratio of 0.5, hitting maxX at a velocity.x of 4 leaves -2, while a velocity.z
        // that meets no border is unchanged.
        const float bounce = -settings.BorderCollisionVelocityLossRatio;
        velocity = engine::Vector3(inside.x != p.x ? velocity.x * bounce : velocity.x, 0.0f,
                                   inside.z != p.z ? velocity.z * bounce : velocity.z);
        p = inside;
    }
    targetPos = p;
    if (persistence != nullptr) {
        // This only updates the record; SavePosition asks for the actual save, so a drag does not
        // request one at every step.
        persistence->SetLastCameraPosition(p);
    }
}

engine::Vector3 BookstoreCamera::Right() const {
    // At yaw 0 this is +x and Forward is -z; at 90 degrees they are +z and +x.
    const float yaw = look.yaw * engine::Mathf::Deg2Rad;
    return engine::Vector3(std::cos(yaw), 0.0f, std::sin(yaw));
}

engine::Vector3 BookstoreCamera::Forward() const {
    const float yaw = look.yaw * engine::Mathf::Deg2Rad;
    return engine::Vector3(std::sin(yaw), 0.0f, -std::cos(yaw));
}

void BookstoreCamera::SavePosition() {
    // Where it comes to rest, not where a glide happens to be this frame.
    if (persistence != nullptr) {
        persistence->SetLastCameraPosition(targetPos);
        persistence->RequestSave();
    }
}

engine::TiltedView BookstoreCamera::View(float screenWidth, float screenHeight) const {
    // size is half the visible height: a size of 5 on a screen 1000 high gives a scale of 100. The
    // floor of 0.01 avoids dividing by zero.
    const float scale = screenHeight / (2.0f * std::max(size, 0.01f));
    // A view with its origin at zero tells where the position would land; the returned view is
    // shifted by that much, which puts the position at mid-width and at restHeight of the screen's
    // height.
    const engine::TiltedView unplaced({0.0f, 0.0f}, scale, look.yaw, look.pitch);
    const engine::DrawPoint rest = unplaced.Project(ToTilted(position)).screen;
    return engine::TiltedView({screenWidth / 2.0f - rest.x, screenHeight * look.restHeight - rest.y},
                             scale,
                              look.yaw, look.pitch);
}

void BookstoreCamera::SetCameraFocusOn(engine::Vector3 at, CameraFocusType type) {
    // Reset first, so that the pace of an earlier section focus does not carry over.
    dampeningTime = settings.DampeningTime;
    dampeningMaxSpeed = settings.DampeningMaxSpeed;
    // validate holds the target inside the borders, offsetOnlyWhenValid gives up the focus offset
    // where it would leave them, and zoom starts the automatic zoom.
    bool validate = false;
    bool offsetOnlyWhenValid = false;
    bool zoom = false;
    switch (type) {
        case CameraFocusType::Item:
            zoom = true;
            break;
        case CameraFocusType::Section:
            validate = true;
            offsetOnlyWhenValid = true;
            willAutoRelease = true;
            // A section's glide may have its own pace; none given keeps the usual one.
            if (settings.SectionFocusDampeningTime > 0.0f &&
                settings.SectionFocusDampeningMaxSpeed > 0.0f) {
                dampeningTime = settings.SectionFocusDampeningTime;
                dampeningMaxSpeed = settings.SectionFocusDampeningMaxSpeed;
            }
            break;
        case CameraFocusType::ItemAutoRelease:
            zoom = true;
            willAutoRelease = true;
            break;
        case CameraFocusType::FtueTarget:
            offsetOnlyWhenValid = true;
            willAutoRelease = true;
            break;
        default:
            throw std::out_of_range("[BookstoreCamera] type: unknown camera focus type " +
                                    std::to_string(static_cast<int>(type)));
    }
    focus = Focus{at, type};
    engine::Vector3 target(at.x, 0.0f, at.z);
    const engine::Vector3 offset = engine::Vector3(look.focusOffset);
    const engine::Vector3 withOffset = target + engine::Vector3(offset.x, 0.0f, offset.z);
    // With maxX at 10, a section at x 9 and an offset of 3 would land on 12, so the section is
    // focused at 9; an item would go to 12.
    target = !offsetOnlyWhenValid || IsPositionValid(withOffset) ? withOffset : target;
    // A glide left on would resume once ReleaseFocus allows dragging again.
    gliding = false;
    velocity = engine::Vector3::zero();
    SetPositionTo(target, !validate);
    if (zoom && autoZoom) {
        // Runs when the zoom is back out. canDrag is read at that time, so manual zoom returns
        // only if dragging is allowed by then.
        autoZoom->Begin([this] {
            if (manuelZoom) {
                manuelZoom->ToggleZoom(canDrag);
            }
        });
    }
    canDrag = false;
    isDragging = false;
    if (manuelZoom) {
        manuelZoom->ToggleZoom(false);
    }
}

void BookstoreCamera::ReleaseFocus() {
    // While the automatic zoom runs, its finish callback gives manual zoom back; otherwise that is
    // done here.
    if (autoZoom && autoZoom->IsAutoZooming()) {
        autoZoom->ReleaseOnFocus();
    } else if (manuelZoom) {
        manuelZoom->ToggleZoom(true);
    }
    dampeningTime = settings.DampeningTime;
    dampeningMaxSpeed = settings.DampeningMaxSpeed;
    focus.reset();
    // An item may stand where the view cannot rest: it settles back inside.
    if (!IsPositionValid(targetPos)) {
        SetPositionTo(Clamped(targetPos), false);
    }
    // Saved after settling inside, so that Initialize accepts the point under the same borders.
    SavePosition();
    // During the fade-in dragging stays off, and LateUpdate allows it when the fade ends.
    canDrag = isInitialized && !isFadingIn;
}

void BookstoreCamera::OnPointerDown() {
    if (isInitialized && autoZoom && autoZoom->IsAutoZooming()) {
        autoZoom->Hurry();
        if (expeditable != nullptr) {
            expeditable->Expedite();
        }
    }
}

void BookstoreCamera::OnBeginDrag() {
    // Counted even when the drag is refused, to pair with OnEndDrag. A second pointer makes the
    // count 2 and stops the running drag.
    ++pointerCount;
    if (canDrag && pointerCount <= 1 && !IsZooming()) {
        // The drag starts from where the camera is, not from where it was heading, so leftover
        // travel is dropped.
        oldPos = targetPos = position;
        velocity = engine::Vector3::zero();
        gliding = false;
        isDragging = true;
    } else {
        isDragging = false;
    }
}

void BookstoreCamera::OnDrag(engine::Vector2 delta) {
    if (!canDrag || IsZooming() || !isDragging) {
        isDragging = false;
        return;
    }
    // Dividing by the width makes the pan independent of resolution: a drag across the whole
    // screen at a DragSpeed of 20 moves the target 20 units. A width of 0 counts as 1.
    const float width = static_cast<float>(std::max(1, engine::Screen::width()));
    const engine::Vector3 pan = (Right() * delta.x + Forward() * delta.y) * (1.0f / width);
    SetPositionTo(targetPos - pan * settings.DragSpeed, false);
}

void BookstoreCamera::OnEndDrag() {
    const bool wasDragging = isDragging;
    isDragging = false;
    pointerCount = std::max(0, pointerCount - 1);
    if (canDrag) {
        // Only a real drag leads to a glide, which starts with the velocity LateUpdate last
        // measured.
        gliding = wasDragging;
        SavePosition();
    }
}

void BookstoreCamera::OnScroll(float notches) {
    if (!isInitialized || !canDrag || (autoZoom && autoZoom->IsAutoZooming())) {
        return;
    }
    // Positive notches zoom in: from a size of 8 with a step of 0.5, two notches give 7 if the
    // limits allow it.
    size = std::clamp(size - notches * look.wheelZoomStep, settings.MinCameraSize,
                      settings.MaxCameraSize);
}

void BookstoreCamera::Update() {
    if (!isInitialized) {
        return;
    }
    if (autoZoom->IsAutoZooming()) {
        autoZoom->Update(engine::Time::deltaTime());
        size = autoZoom->Size();
    } else {
        size = manuelZoom->Update(touchesThisFrame, size);
    }
    // Emptied even after an automatic zoom step, so touches made during it do not reach the manual
    // zoom later.
    touchesThisFrame.clear();
}

void BookstoreCamera::LateUpdate() {
    if (!isInitialized) {
        return;
    }
    const float dt = engine::Time::deltaTime();
    if (isFadingIn) {
        fadeAlpha -= dt / look.fadeInSeconds;
        if (fadeAlpha <= 0.0f) {
            fadeAlpha = 0.0f;
            isFadingIn = false;
            // A focus set during the fade-in keeps input off until ReleaseFocus.
            canDrag = !focus.has_value();
            manuelZoom->ToggleZoom(canDrag);
        }
    }
    // A frame without time, as in a pause, moves nothing and would divide by zero below.
    if (dt <= 0.0f) {
        return;
    }
    if (gliding && !isDragging && canDrag) {
        // A released pan goes on, slowing down, and stops at the borders.
        velocity = velocity - velocity * std::min(1.0f, settings.ReleaseSpeedFallOff * dt);
        // The limit is squared, so the glide ends below a speed of about 0.32.
        if (velocity.sqrMagnitude() < kStopSpeedSquared) {
            velocity = engine::Vector3::zero();
            gliding = false;
        } else {
            // At a border this call also turns velocity round, so the next frame glides back
            // inside.
            SetPositionTo(targetPos + velocity * dt, false);
        }
    }
    const engine::Vector3 next = engine::Vector3::SmoothDamp(
        position, targetPos, dampeningVelocity, dampeningTime, dampeningMaxSpeed, dt);
    // A glide owns its velocity; otherwise it is measured from the real movement, giving a
    // released drag its speed. Moving 0.2 in 0.02 seconds gives 10.
    if (!gliding) {
        velocity = (next - oldPos) * (1.0f / dt);
    }
    position = next;
    oldPos = position;
    // Arrival means within 0.1 units, since the limit is squared. The flag is cleared before the
    // release, so one focus is released once.
    if (willAutoRelease && !canDrag && (position - targetPos).sqrMagnitude() < kArrivedSquared) {
        willAutoRelease = false;
        ReleaseFocus();
    }
}

}  // namespace korvel::Plovets::Metagame::Blueprint
