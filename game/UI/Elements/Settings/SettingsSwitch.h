// Keeps a switch's knob at the end that shows its toggle's state: right
// while on, left while off, checked every frame so that a state set without
// notice shows too.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

namespace korvel::Plovets::UI::Elements::Settings {

class SettingsSwitch final : public engine::Component {
public:
    engine::Handle<engine::Toggle> toggle;
    engine::Handle<engine::RectTransform> knob;
    float travel = 0.0f;  // the knob's offset from the middle at either end

    void Place() {
        auto* t = toggle.Get();
        auto* k = knob.Get();
        if (t != nullptr && k != nullptr) {
            k->SetAnchoredPosition({t->isOn() ? travel : -travel, 0.0f});
        }
    }

protected:
    void Start() override { Place(); }
    void LateUpdate() override { Place(); }
};

}  // namespace korvel::Plovets::UI::Elements::Settings
