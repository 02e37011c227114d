// The booster bar: the four booster buttons along the bottom of the level. At
// each opening it tints them with the level's difficulty colour and fills them
// for the level; while open it passes stage, piece and wallet changes on to
// every button.
#pragma once

#include <vector>

#include "commons/sorbel/Elements/UiPanel.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/UI/Elements/Boosters/BoosterContainerUI.h"
#include "game/UI/Screens/BoosterScreenProperty.h"

namespace korvel::Plovets::UI::Screens {

class BoosterScreen final : public korvel::Commons::Sorbel::UiPanel<BoosterScreenProperty> {
public:
    // Authored.
    std::vector<engine::Handle<Elements::Boosters::BoosterContainerUI>> boosters;
    engine::Handle<engine::GameObject> fakeBooster;
    // The band behind the buttons; hidden while the level shows none of them.
    engine::Handle<engine::GameObject> background;

protected:
    void OnOpened() override;
    void OnClosed() override;

private:
    template <class F>
    void ForEachBooster(F&& f) {
        for (const auto& handle : boosters) {
            if (auto* booster = handle.Get()) {
                f(*booster);
            }
        }
    }

    bool boostersInitialized_ = false;
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace korvel::Plovets::UI::Screens
