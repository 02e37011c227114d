// One price display of a shop tile (free, video, store price or coins): its words, the video
// and loading icons and the enabled and disabled backgrounds. Every part is optional; a step
// skips a part the template did not give.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace korvel::Plovets::UI::Elements::Shop {

class CostDisplayElement final : public engine::Component {
public:
    engine::Handle<engine::Text> costTxt;
    engine::Handle<engine::GameObject> rvDisplayIconHolder;
    engine::Handle<engine::GameObject> rvLoadIconHolder;
    engine::Handle<engine::GameObject> enabledBgImage;
    engine::Handle<engine::GameObject> disabledBgImage;

    void ChangeCostText(const std::string& text) {
        if (auto* t = costTxt.Get())
            t->SetText(text);
    }
    void OnRvAvailabilityChanged(bool isAvailable) {
        if (auto* icon = rvDisplayIconHolder.Get())
            icon->SetActive(isAvailable);
        if (auto* icon = rvLoadIconHolder.Get())
            icon->SetActive(!isAvailable);
    }
    void ChangeState(bool isEnabled) {
        if (auto* bg = enabledBgImage.Get())
            bg->SetActive(isEnabled);
        if (auto* bg = disabledBgImage.Get())
            bg->SetActive(!isEnabled);
    }
};

}  // namespace korvel::Plovets::UI::Elements::Shop
