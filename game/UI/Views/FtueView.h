// The tutorial's hands on the game's UI: keeps the registry of tutorial
// targets, drives the always-open tutorial screen (overlays, hands,
// indicators, the block tracker), focuses the bookstore camera, waits for the
// player to place a piece and relays presses of armed targets to the
// tutorial engine. Operations naming a target or group that is not
// registered are script faults: they are logged and the game goes on.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "commons/metagame/blueprint/IBlueprintUiController.h"
#include "commons/sorbel/Core/Sorbel.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/Gameflow/FtueFlow/Interfaces/IPlovetsFtueControl.h"
#include "game/Gameflow/GameFlowState.h"
#include "game/UI/Elements/Ftue/BlockTracker.h"
#include "game/UI/Elements/Ftue/FtueScreen.h"
#include "game/UI/Elements/Ftue/FtueTargetHandler.h"
#include "game/UI/Views/INavigationBarView.h"

namespace korvel::Plovets::UI::Views {

class FtueView final : public Gameflow::FtueFlow::Interfaces::IPlovetsFtueControl,
                       public std::enable_shared_from_this<FtueView> {
public:
    using AnimationType = Gameflow::FtueFlow::Domain::FtueAnimationTypes;
    using ActionType = Gameflow::FtueFlow::Domain::FtueUserActionTypes;

    struct Services {
        // The bookstore's UI controller while the bookstore is loaded, else none.
        std::function<korvel::Commons::MetaGame::Blueprint::IBlueprintUiController*()> bookstoreUi;
        // The idle coin generator's tutorial reward.
        std::function<void()> forceCoinGenerationReward;
        engine::Event<Gameflow::GameFlowState>* flowStateChanged = nullptr;
        Elements::Ftue::BlockTracker::PieceSource pieces;
    };

    // Made through Create, which opens the tutorial screen.
    FtueView(korvel::Commons::Sorbel::Sorbel& root, std::shared_ptr<INavigationBarView> navigation,
             Services services);
    static std::shared_ptr<FtueView> Create(korvel::Commons::Sorbel::Sorbel& root,
                                            std::shared_ptr<INavigationBarView> navigation,
                                            Services services);
    FtueView(const FtueView&) = delete;
    FtueView& operator=(const FtueView&) = delete;

    void ActivateFtueState() override { hasActiveFtue = true; }
    void DeactivateFtueState() override { hasActiveFtue = false; }
    void DisplayUiGroup(const std::string& uiGroupId) override;
    void HideUiGroup(const std::string& uiGroupId) override;
    void ListenToInputId(const std::string& inputId, InputReceived inputReceived) override;
    void RemoveListener(const std::string& id) override;
    void HandleButtonCommand(const std::string& id) override;
    void DisplayTarget(const std::string& targetId) override;
    void HideTarget(const std::string& targetId) override;
    void SetButtonGroupInteractable(const std::string& uiGroupId) override;
    void SetButtonGroupNotInteractable(const std::string& uiGroupId) override;
    void SetTargetButtonInteractable(const std::string& targetId) override;
    void SetTargetButtonNotInteractable(const std::string& targetId) override;
    void ActivateFtueOverlay() override;
    void HideFtueOverlay() override;
    void MoveFtueTargetOverTheOverlay(const std::string& target) override;
    void RestoreFtueTargetUnderTheOverlay(const std::string& target) override;
    void SetTargetMeshRendererVisible(const std::string& targetId) override;
    void SetTargetMeshRendererInvisible(const std::string& targetId) override;
    void ForceClickButton(const std::string& targetId) override;
    void FocusCameraAt(const std::string& uiTargetId) override;
    void ReleaseCamera() override;
    void ActivateCinematicOverlay() override;
    void HideCinematicOverlay() override;
    void ForceCoinGenerationReward() override;

    void PlayFtueUiAnimation(AnimationType animation) override;
    void HideFtueUiAnimation(AnimationType animationType) override;
    void AwaitUserAction(ActionType actionType, std::function<void()> done) override;
    void DisplayFtueIndicator(const std::string& indicatorId) override;
    void HideFtueIndicator(const std::string& indicatorId) override;

    [[nodiscard]] bool HasActiveFtue() const { return hasActiveFtue; }
    [[nodiscard]] Elements::Ftue::FtueScreen* Screen() const { return screen.Get(); }
    [[nodiscard]] const Elements::Ftue::FtueTargetHandler& Targets() const { return *targetHandler; }
    [[nodiscard]] bool IsListening(const std::string& id) const {
        return uiActionIdListeners.count(id) != 0;
    }
    // The piece-placed event of the level: a BlockDragged wait hears it once.
    void OnPlovetPlacedWithSuccess();

private:
    void OpenScreen();
    // Arms (or disarms) the target(s) of an input id; false when none is registered.
    bool SetArmed(const std::string& inputId, bool armed);
    // The live target of the id; logs the fault and gives null when there is none.
    Elements::Ftue::FtueTarget* Target(const std::string& id, const char* operation) const;
    void ReportMissing(const std::string& id, const char* reason) const;

    korvel::Commons::Sorbel::Sorbel& root_;
    std::shared_ptr<INavigationBarView> navigationView;
    Services services_;
    std::map<std::string, InputReceived> uiActionIdListeners;
    std::map<ActionType, std::function<void()>> userActionAwaitRecord;
    engine::Handle<Elements::Ftue::FtueScreen> screen;
    std::unique_ptr<Elements::Ftue::FtueTargetHandler> targetHandler;
    bool hasActiveFtue = false;
    engine::Subscription piecePlaced_;
    engine::Subscription lateTarget_;
    engine::Subscription lateVisibleTarget_;
};

}  // namespace korvel::Plovets::UI::Views
