// The cash-register popup: the coins gathered against the payout, a line saying whether it is
// full, and collect, collect-with-video (or with a skip token) and close. Its buttons work
// only while the register is full; a collection bursts coins to the top bar.
#pragma once

#include <memory>

#include "commons/sorbel/Elements/UiPanel.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/UI/Feedback/PoolableUISpawnerSettings.h"
#include "game/UI/Views/IdleCoin/IdleCoinGeneratorPanelProperty.h"

namespace korvel::Plovets::UI::Views::IdleCoin {

class IdleCoinGeneratorPanel final
    : public korvel::Commons::Sorbel::UiPanel<IdleCoinGeneratorPanelProperty> {
public:
    static constexpr const char* FullMessage =
        "Cash register is full! Watch a video\nto collect with a great bonus.";
    static constexpr const char* CollectingMessage =
        "Cash register collects coins over time.\nCome back when it\u2019s full!";

    engine::Handle<engine::RectTransform> coinSpawnPos;
    engine::Handle<engine::Text> rewardText;
    engine::Handle<engine::Text> messageText;
    engine::Handle<engine::Button> collectCoinButton;
    engine::Handle<engine::Button> watchRvAndCollectCoinButton;
    engine::Handle<engine::Text> watchRVButtonText;
    engine::Handle<engine::Text> skipRVButtonText;
    engine::Handle<engine::Button> skipRvButton;
    std::shared_ptr<const Feedback::PoolableUISpawnerSettings> defaultUISpawnerSettings;

    korvel::Commons::Sorbel::UiResult<korvel::Commons::Sorbel::UiError> Initialize(
        korvel::Commons::Sorbel::IUiWindowManager& manager) override;
    void OnOverlayInteraction(korvel::Commons::Sorbel::InteractionType type, int priority) override;

    void CollectButton();
    void WatchVideoButton();
    void CloseButton();
    void UpdatePanel();

protected:
    void OnOpened() override;
    void OnClosed() override;

private:
    void OnCoinCollected(int totalAmount, bool rvWatched, int multiplier);

    engine::Subscription updated_;
    engine::Subscription collected_;
};

}  // namespace korvel::Plovets::UI::Views::IdleCoin
