// The bookstore's presenter. It is the display the bookstore plugin's UI
// layer forwards to: an item's option choice becomes the object selection
// panel, a completed section the section-complete panel, a failed edit commit
// the golden-hammer offer, which sells the missing hammers through the shop
// and shows them bought only when the purchase went through. One display shows at a time; what is asked for
// meanwhile waits in a queue and shows when the screen is free again. The
// panels' commands go to the game flow, and the navigation bar hears when a
// meta panel takes the screen and gives it back.
//
// A panel that fails to open frees the view at once (the next display in
// the queue may show) and, on the next frame, gives the open choice up as
// the player's close would, so the item and the screen are not left waiting.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <variant>

#include "commons/metagame/blueprint/IBlueprintUiController.h"
#include "commons/metagame/blueprint/ItemController.h"
#include "commons/metagame/blueprint/UnlockData.h"
#include "commons/sorbel/Core/Sorbel.h"
#include "commons/timersystem/ITimerSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "game/Infrastructure/Haptics/HapticSystem.h"
#include "game/UI/Elements/GoldenHammer/GoldenHammerOfferProperty.h"
#include "game/UI/Elements/ObjectSelection/ObjectSelectionProperty.h"
#include "game/UI/Feedback/Controllers/GoldOfferUIFeedbackController.h"
#include "game/UI/Feedback/ITopIndicatorsView.h"
#include "game/UI/Views/ButtonFeedback.h"
#include "game/UI/Views/INavigationBarView.h"

namespace korvel::Plovets::UI::Views {

class MetaView final : public korvel::Commons::MetaGame::Blueprint::IBlueprintUiController {
public:
    using IItemSlotController = korvel::Commons::MetaGame::Blueprint::IItemSlotController;
    using ItemCustomizationMode = korvel::Commons::MetaGame::Blueprint::ItemCustomizationMode;
    using CameraFocusType = korvel::Commons::MetaGame::Blueprint::CameraFocusType;
    using UnlockData = korvel::Commons::MetaGame::Blueprint::UnlockData;
    using OptionView = korvel::Commons::MetaGame::Blueprint::ItemController::OptionView;
    using CommitResult = std::function<void(bool, int)>;

    // The game flow's bookstore commands and what the panels ask of the game.
    struct Services {
        std::shared_ptr<Infrastructure::HapticSystem> haptics;
        std::function<void()> placeObject;
        std::function<void()> setToItemCustomization;
        std::function<void(CommitResult)> commitEdit;
        std::function<void()> revertEdit;
        std::function<void()> forfeitPlacement;
        // (unlock, creating, edit commit result, purchase result)
        std::function<void(const UnlockData&, bool, CommitResult, std::function<void(bool)>)>
            purchaseAttempt;
        std::function<bool()> hasRvSkip;
        // The effect of a previewed option.
        std::function<void()> optionChangeEffect;
        // The section-complete panel's presenter: opens the panel for the bookstore's current
        // section and calls back when it has closed. Empty: there is no panel to show and the
        // display ends at once.
        std::function<void(std::function<void()>)> openSectionCompletePanel;
        // An option's picture for its tile.
        std::function<Elements::ObjectSelection::ObjectOptionPicture(const OptionView&)> picture;
        // Buys the shop offer of golden hammers named; answers once: whether they were bought
        // and how many came (already in the wallet). Empty: nothing can be bought.
        std::function<void(const std::string& offerId, std::function<void(bool, int)>)>
            buyGoldenHammers;
        // Reveal the golden-hammer offer's no-thanks button.
        std::shared_ptr<korvel::Commons::TimerSystem::ITimerSystem> timers;
        // The bought hammers' flight to the top bar, and the bar that holds them back.
        Feedback::Controllers::GoldOfferUIFeedbackController::CreateSpawner createSpawner;
        std::shared_ptr<Feedback::ITopIndicatorsView> topIndicators;
    };

    // Registers itself as the display of the plugin's UI layer (none: it hears nothing until
    // it is given one) and unregisters when it goes.
    MetaView(korvel::Commons::Sorbel::Sorbel& root,
             std::weak_ptr<korvel::Commons::MetaGame::Blueprint::IBlueprintUiController> blueprintUi,
             INavigationBarView* navigationBar, Services services);
    ~MetaView() override;
    MetaView(const MetaView&) = delete;
    MetaView& operator=(const MetaView&) = delete;

    // IBlueprintUiController
    void PrepareCustomizationOptionsFor(IItemSlotController& controller,
                                        std::function<void(int)> onOptionChanged,
                                        ItemCustomizationMode mode) override;
    void DisplayCustomizationOptions(bool willHaveNoOptions) override;
    void CloseCustomizationOptions() override;
    void SetupScene() override {}
    void HandlePostPluginExecution() override {}
    void EnableSceneUi() override {}
    void RegisterItemController(IItemSlotController&) override {}
    void RevertToNormalUi() override;
    void SetUiDelegationTo(IBlueprintUiController*) override {}
    void DisplayStageCompletion(std::function<void()> onDone) override;
    void ForceFocusAt(engine::Vector3, CameraFocusType) override {}
    void ReleaseFocus() override {}
    void HideNormalUi() override;

    // The panels' commands.
    void OnOptionChanged(int optionIndex, bool willPlayFx);
    void OnPlaceObjectCommand();
    void OnForfeitPlacement();
    void OnCommitEditCommand();
    void OnRevertEditCommand();
    void OnPurchaseCommand(const UnlockData& unlockData);
    void OnPurchaseMetaItemResult(bool success);
    [[nodiscard]] bool CheckSkipItOwnership() const;
    void OnCommitResult(bool hasSuccess, int amount);
    void OnSendToStore();
    [[nodiscard]] bool IsBuyingHammers() const { return isBuyingHammers; }
    [[nodiscard]] const Feedback::Controllers::GoldOfferUIFeedbackController& HammerFlights() const {
        return hammerFlights;
    }

    [[nodiscard]] bool IsBusy() const { return isBusy; }
    [[nodiscard]] std::size_t QueuedDisplays() const { return displayQueue.size(); }
    [[nodiscard]] const std::shared_ptr<Elements::ObjectSelection::ObjectSelectionProperty>&
    ObjectSelectionProperty() const {
        return objectSelectionProperty;
    }
    [[nodiscard]] const std::shared_ptr<Elements::GoldenHammerOfferProperty>& HammerOfferProperty()
        const {
        return hammerOfferPopupProperty;
    }

private:
    struct ShowMetaSectionCompletedElement {
        std::function<void()> onDone;
    };
    struct ShowMetaCustomizationOptionsElement {
        IItemSlotController* controller;
        // The slot is a scene object: a queued choice whose scene has gone is dropped.
        engine::Handle<engine::Component> slotObject;
        bool isSceneObject = false;
        std::function<void(int)> onOptionChanged;
        ItemCustomizationMode customizationMode;
    };
    using MetaDisplayQueueElement =
        std::variant<ShowMetaSectionCompletedElement, ShowMetaCustomizationOptionsElement>;

    void OpenSectionCompletePanel();
    void OnSectionCompletePanelClosed();
    void CheckDisplayQueue();
    void PlayHapticFeedback();
    void OnObjectSelectionOpenFailed(ItemCustomizationMode mode);
    void CloseHammerOfferIfOpen();
    void OnHammersPurchased(const std::shared_ptr<Elements::GoldenHammerOfferProperty>& property,
                            bool bought, int amount);
    [[nodiscard]] std::vector<Elements::ObjectSelection::ObjectSelectionOption> OptionsOf(
        IItemSlotController& controller) const;

    korvel::Commons::Sorbel::Sorbel& sorbel;
    std::weak_ptr<korvel::Commons::MetaGame::Blueprint::IBlueprintUiController> blueprintUi;
    INavigationBarView* navigationBar;
    Services services;
    ButtonFeedback buttonFeedback;
    std::shared_ptr<Elements::ObjectSelection::ObjectSelectionProperty> objectSelectionProperty;
    std::function<void(int)> onSelectionOptionChangedCallback;
    std::function<void()> stageCompletionDoneCallback;
    std::deque<MetaDisplayQueueElement> displayQueue;
    bool isBusy = false;
    bool hasForfeitedPlacement = false;
    std::shared_ptr<Elements::GoldenHammerOfferProperty> hammerOfferPopupProperty;
    bool isBuyingHammers = false;
    Feedback::Controllers::GoldOfferUIFeedbackController hammerFlights;
    // Lets a purchase that answers after the view is gone end quietly.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    // The give-up of a choice whose panel did not open, one frame later.
    engine::Tween giveUp;
};

}  // namespace korvel::Plovets::UI::Views
