// The side bar's no-ads widget button: its press plays the button feedback and opens nothing
// itself (the no-ads offer opens from the banner's strip). The side bar shows and hides it.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/Metagame/Widgets/IWidget.h"

namespace korvel::Plovets::UI::Views::SideMenu {

class NoAdsButton final : public engine::Component, public Metagame::IWidget {
public:
    // The button haptic and the press effect.
    std::function<void()> buttonFeedback;

    void OpenNoAdsOfferPopup() {
        if (buttonFeedback)
            buttonFeedback();
    }
    void Show() override { gameObject().SetActive(true); }
    void Hide() override { gameObject().SetActive(false); }
    void SetStatus(std::shared_ptr<const Metagame::WidgetStatus>) override {}
    Metagame::WidgetType Type() const override { return Metagame::WidgetType::NoAds; }
};

}  // namespace korvel::Plovets::UI::Views::SideMenu
