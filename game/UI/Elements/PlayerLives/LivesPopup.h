// The lives popup: with infinite lives only their remaining time; with every
// life a row of full hearts; otherwise the count, the time to the next life
// and the ways to more: a video (or a skip token) for one life, one life for
// coins while some are left, all lives for coins when none is. A click on the
// overlay closes it as its close button does.
#pragma once

#include <functional>
#include <vector>

#include "commons/sorbel/Elements/UiPanel.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/UI/Elements/PlayerLives/LivesPopupProperty.h"

namespace korvel::Plovets::UI::Elements::PlayerLives {

class LivesPopup final : public korvel::Commons::Sorbel::UiPanel<LivesPopupProperty> {
public:
    // Authored.
    engine::Handle<engine::GameObject> livesFullPanel;
    engine::Handle<engine::GameObject> missingLivesPanel;
    engine::Handle<engine::GameObject> infiniteLivesRoot;
    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Text> currentHealthText;
    engine::Handle<engine::Text> nextHeartTimeText;
    engine::Handle<engine::Text> oneLifeCostText;
    engine::Handle<engine::Text> AllLivesCostText;
    engine::Handle<engine::Text> remainingInfiniteLivesTimeText;
    engine::Handle<engine::GameObject> watchRVButton;
    engine::Handle<engine::GameObject> skipRVButton;
    engine::Handle<engine::GameObject> purchaseOneLifeButton;
    engine::Handle<engine::GameObject> refillButton;
    engine::Handle<engine::Transform> heartIconParent;
    // Makes one full heart under the given parent.
    std::function<void(engine::Transform&)> heartIcon;
    engine::Handle<engine::LayoutGroup> layoutGroup;
    // The title's two texts.
    std::string outOfLivesTitle = "Out of Lives!";
    std::string livesTitle = "Lives";

    void CloseButton();
    void RefillButton();
    void WatchRVButton();
    void PurchaseOneLifeButton();
    void OnOverlayInteraction(korvel::Commons::Sorbel::InteractionType type, int priority) override;

    [[nodiscard]] int HeartCount() const { return heartCount_; }

protected:
    void OnOpened() override;
    void OnClosed() override;

private:
    void UpdatePanel();
    static void Invoke(const std::function<void()>& command) {
        if (command) {
            command();
        }
    }

    bool isFirst_ = true;
    int heartCount_ = 0;
    engine::Subscription updated_;
    engine::Subscription nextHeart_;
    engine::Subscription infinite_;
    engine::RoutineHandle layoutRefresh_;
};

}  // namespace korvel::Plovets::UI::Elements::PlayerLives
