// Plays a button's authored press tween: forwards while the pointer is down, backwards when it
// is let go, only while the button takes presses. The tween counts real time, so a press looks
// the same while the game's clock is paused or slowed.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/input/PointerHandlers.h"
#include "engine/tween/AuthoredTween.h"
#include "engine/ui/Button.h"

namespace korvel::Plovets::UI::Elements {

class CustomButtonAnimator final : public engine::Component,
                                   public engine::IPointerDownHandler,
                                   public engine::IPointerUpHandler {
public:
    engine::Handle<engine::AuthoredTween> buttonPressTween;
    engine::Handle<engine::Button> button;

    // Sets the tween up once it is given (a template adds it after this component).
    void SetPressTween(engine::AuthoredTween& tween) {
        buttonPressTween = &tween;
        tween.playOnEnable = false;
        tween.unscaledTime = true;
    }

    void OnPointerDown(engine::PointerEventData&) override {
        if (auto* tween = Playable())
            tween->Restart();
    }
    void OnPointerUp(engine::PointerEventData&) override {
        if (auto* tween = Playable())
            tween->PlayBackwards();
    }

protected:
    void Awake() override {
        // The animator needs a button to ask; an object without one gets it.
        button = gameObject().GetComponent<engine::Button>();
        if (!button)
            button = &gameObject().AddComponent<engine::Button>();
        if (auto* tween = buttonPressTween.Get())
            SetPressTween(*tween);
    }

private:
    engine::AuthoredTween* Playable() const {
        auto* tween = buttonPressTween.Get();
        auto* pressed = button.Get();
        return tween != nullptr && pressed != nullptr && pressed->IsInteractable() ? tween : nullptr;
    }
};

}  // namespace korvel::Plovets::UI::Elements
