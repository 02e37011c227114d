// The small screen of offer buttons open during each stage of a level and in the main menu:
// the gold offer (its coin button when it can be taken, else a clock counting down to it) and,
// once the rewarded videos offer it in a level, the skip-level button.
#pragma once

#include <vector>

#include "commons/sorbel/Elements/UiPanel.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/UI/Screens/OfferScreenProperty.h"

namespace korvel::Plovets::UI::Screens {

class OfferScreen final : public korvel::Commons::Sorbel::UiPanel<OfferScreenProperty> {
public:
    // Authored.
    engine::Handle<engine::GameObject> goldOfferActiveButton;
    engine::Handle<engine::GameObject> goldOfferPassiveButton;
    engine::Handle<engine::Text> remainingTimeText;
    engine::Handle<engine::Text> goldAmountText;
    engine::Handle<engine::GameObject> skipLevelButton;
    // Where the gold-offer pills stand across the header, in a level and in the main menu.
    float goldOfferLevelX = 0.0f;
    float goldOfferMenuX = 0.0f;

    void OpenGoldOfferPanelCommand();
    void OpenSkipLevelPanelCommand();
    void UpdateGoldOfferButtonState(bool active);

protected:
    void OnOpened() override;
    void OnClosed() override;

private:
    void Refresh();
    void ShowSkipLevelButton(bool shown);

    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace korvel::Plovets::UI::Screens
