// The bookstore's camera: an orthographic look down at the floor from the
// tilted view's angle. It rests on a point of the floor (the middle of the
// screen) at a size (half the height the screen shows, in floor units).
// After a fade-in the player pans it by dragging and zooms it with the wheel
// (or a pinch on a touch screen); a released pan glides on and slows down,
// and every move is clamped to the borders around the sections, bouncing the
// glide back. Focus requests glide to a section or an item (zooming in on an
// item until the focus is released) and keep the player's hands off until
// then. Where it rests is kept in the bookstore's saved record.
#pragma once

#include <memory>
#include <optional>

#include "commons/metagame/blueprint/CameraFocusType.h"
#include "commons/metagame/blueprint/IBlueprintCameraController.h"
#include "engine/core/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/TiltedView.h"
#include "game/Metagame/Blueprint/AutoZoomHandler.h"
#include "game/Metagame/Blueprint/BookstoreLayout.h"
#include "game/Metagame/Blueprint/ManuelZoomHandler.h"

namespace korvel::Plovets::Metagame::Blueprint {

class BookstoreCamera final : public engine::Component,
                              public korvel::Commons::MetaGame::Blueprint::IBlueprintCameraController {
public:
    using CameraFocusType = korvel::Commons::MetaGame::Blueprint::CameraFocusType;
    using CameraSettings = korvel::Commons::MetaGame::Blueprint::CameraSettings;

    // The floor area the camera's resting point stays in (world x and z).
    struct Borders {
        float minX = 0.0f, maxX = 0.0f, minZ = 0.0f, maxZ = 0.0f;
    };
    struct Focus {
        engine::Vector3 position;
        CameraFocusType type;
    };

    // Set by the scene's builder: the look, the borders and where it rests
    // before anything moves it.
    void Configure(const BookstoreView& view, Borders borders, engine::Vector3 start);

    void SetMain(engine::Camera* camera) override { mainCamera = camera; }
    void SetDefaults() override {}
    void ReturnToDefaults() override {}
    void Initialize(const CameraSettings& settings,
                    korvel::Commons::MetaGame::Blueprint::IBlueprintPersistentData& persistence,
                    korvel::Commons::MetaGame::Blueprint::IExpeditableAnimationController&
                        animations) override;
    void Terminate() override;

    // Any other type value is std::out_of_range naming "type".
    void SetCameraFocusOn(engine::Vector3 position, CameraFocusType type);
    void ReleaseFocus();

    // Pointer events (from the touch receiver), screen pixels with y up.
    void OnPointerDown();
    void OnBeginDrag();
    void OnDrag(engine::Vector2 delta);
    void OnEndDrag();
    // notches > 0: the wheel pushed away, zooming in.
    void OnScroll(float notches);
    // A pinch on a touch screen: the touches of this frame.
    void OnTouches(const std::vector<engine::Touch>& touches) { touchesThisFrame = touches; }

    void Update() override;
    void LateUpdate() override;

    // The view of the floor for a screen of this size.
    [[nodiscard]] engine::TiltedView View(float screenWidth, float screenHeight) const;
    // A floor point (world) to the tilted view's axes (x east, y north, z up).
    [[nodiscard]] static engine::Vector3 ToTilted(engine::Vector3 world) {
        return engine::Vector3(world.x, -world.z, world.y);
    }

    [[nodiscard]] bool IsPositionValid(engine::Vector3 point) const;
    [[nodiscard]] engine::Vector3 Clamped(engine::Vector3 point) const;

    [[nodiscard]] engine::Vector3 Position() const { return position; }
    [[nodiscard]] engine::Vector3 Target() const { return targetPos; }
    [[nodiscard]] float Size() const { return size; }
    [[nodiscard]] bool IsInitialized() const { return isInitialized; }
    [[nodiscard]] bool CanDrag() const { return canDrag; }
    [[nodiscard]] bool IsDragging() const { return isDragging; }
    [[nodiscard]] bool IsFadingIn() const { return isFadingIn; }
    [[nodiscard]] bool IsZooming() const { return manuelZoom && manuelZoom->IsZooming(); }
    // 1 at the start of the fade-in, 0 once the bookstore is fully shown.
    [[nodiscard]] float FadeAlpha() const { return fadeAlpha; }
    [[nodiscard]] engine::Vector3 Velocity() const { return velocity; }
    [[nodiscard]] const AutoZoomHandler* AutoZoom() const { return autoZoom.get(); }
    [[nodiscard]] const std::optional<Focus>& CurrentFocus() const { return focus; }
    [[nodiscard]] const BookstoreView& Look() const { return look; }
    [[nodiscard]] const Borders& BorderArea() const { return borders; }
    [[nodiscard]] engine::Camera* MainCamera() const { return mainCamera.Get(); }
    [[nodiscard]] int Initializations() const { return initializations; }

private:
    void SetPositionTo(engine::Vector3 point, bool willOverrideValidation);
    [[nodiscard]] engine::Vector3 Right() const;
    [[nodiscard]] engine::Vector3 Forward() const;
    void SavePosition();

    BookstoreView look;
    CameraSettings settings;
    Borders borders;
    engine::Handle<engine::Camera> mainCamera;
    // The bookstore's record and the plugin outlive the scene this camera is in.
    korvel::Commons::MetaGame::Blueprint::IBlueprintPersistentData* persistence = nullptr;
    korvel::Commons::MetaGame::Blueprint::IExpeditableAnimationController* expeditable = nullptr;
    std::unique_ptr<AutoZoomHandler> autoZoom;
    std::unique_ptr<ManuelZoomHandler> manuelZoom;
    std::vector<engine::Touch> touchesThisFrame;

    engine::Vector3 position;
    engine::Vector3 oldPos;
    engine::Vector3 targetPos;
    engine::Vector3 velocity;
    engine::Vector3 dampeningVelocity;
    float size = 7.0f;
    float dampeningTime = 0.5f;
    float dampeningMaxSpeed = 20.0f;
    float fadeAlpha = 1.0f;
    bool isInitialized = false;
    bool isDragging = false;
    bool isFadingIn = false;
    bool canDrag = false;
    bool gliding = false;
    bool willAutoRelease = false;
    int pointerCount = 0;
    int initializations = 0;
    std::optional<Focus> focus;
};

}  // namespace korvel::Plovets::Metagame::Blueprint
