// The bookstore's displays, their queue and the panels' commands.
#include "game/UI/Views/MetaView.h"

#include "commons/metagame/blueprint/ItemSlotController.h"
#include "commons/utilities/Debug/DebugWrapper.h"
#include "engine/tween/Tweens.h"
#include "game/UI/UIElementNames.h"

namespace korvel::Plovets::UI::Views {

using korvel::Commons::Utility::Debug::DebugWrapper;
using Elements::ObjectSelection::ObjectSelectionMode;
using Elements::ObjectSelection::ObjectSelectionOption;
namespace Plugin = korvel::Commons::MetaGame::Blueprint;

namespace {
// Shows the bookstore's object choices and section completions one at a time and carries out the
// commands of their panels. isBusy marks a running display; a request that arrives meanwhile waits
// in displayQueue until CheckDisplayQueue starts it. A choice ends in RevertToNormalUi, a
// completion in OnSectionCompletePanelClosed, and both of these move the queue on. A failed commit
// brings up the golden hammer offer, and hammers bought there fly to the top bar. The constructor
// makes this object the blueprint layer's UI delegate and the destructor withdraws it.
constexpr const char* GoldenHammer = "goldenhammer";
}

// The initialisers read this->services, because the parameter of the same name has been moved from
// by then. This needs services to be declared in the class before buttonFeedback and
// hammerFlights, since members are initialised in the order of their declaration.
MetaView::MetaView(korvel::Commons::Sorbel::Sorbel& root,
                   std::weak_ptr<Plugin::IBlueprintUiController> blueprintUi,
                   INavigationBarView* navigationBar, Services services)
    : sorbel(root),
      blueprintUi(std::move(blueprintUi)),
      navigationBar(navigationBar),
      services(std::move(services)),
      buttonFeedback(root, this->services.haptics, UIElementNames::SectionCompletePanel,
                     "OnCloseCommand"),
      hammerFlights(this->services.createSpawner, this->services.topIndicators, GoldenHammer,
                    Feedback::PoolableUIType::GoldenHammer) {
    if (auto layer = this->blueprintUi.lock())
        layer->SetUiDelegationTo(this);
}

// The delayed give-up captures this, so it is stopped here. The layer is held weakly and may
// already be gone, in which case there is no delegation to withdraw.
MetaView::~MetaView() {
    giveUp.Kill();
    if (auto layer = blueprintUi.lock())
        layer->SetUiDelegationTo(nullptr);
}

// Keeps the order of the item's options, because the index the panel reports goes back to the
// plugin unchanged through OnOptionChanged. A slot without a current item gives an empty list.
std::vector<ObjectSelectionOption> MetaView::OptionsOf(IItemSlotController& controller) const {
    std::vector<ObjectSelectionOption> options;
    auto* item = controller.CurrentItem();
    if (item == nullptr)
        return options;
    for (const auto& option : item->CurrentOptions()) {
        ObjectSelectionOption shown;
        shown.name = option.name;
        if (services.picture)
            shown.sprite = services.picture(option);
        shown.itemData = option.itemData;
        shown.unlockData = option.unlockData;
        shown.owned = option.owned;
        options.push_back(std::move(shown));
    }
    return options;
}

// Both modes share the option list and the purchase and feedback hooks. Edit commits a change or
// reverts it on exit, while Create places the object or forfeits the placement.
void MetaView::PrepareCustomizationOptionsFor(IItemSlotController& controller,
                                              std::function<void(int)> onOptionChanged,
                                              ItemCustomizationMode mode) {
    if (isBusy) {
        // The slot may be destroyed while its request waits. If it is an engine component, a
        // handle to it is stored for a check before use; if not, the flag records that there is no
        // such check to make.
        auto* object = dynamic_cast<engine::Component*>(&controller);
        displayQueue.emplace_back(ShowMetaCustomizationOptionsElement{
            &controller, engine::Handle<engine::Component>(object), object != nullptr,
            std::move(onOptionChanged), mode});
        return;
    }
    onSelectionOptionChangedCallback = std::move(onOptionChanged);
    // Taken before the panel opens, so a request made during the opening is queued. The forfeit
    // flag is reset with it, or a placement given up earlier would suppress the build animation of
    // this one.
    isBusy = true;
    hasForfeitedPlacement = false;

    auto property = std::make_shared<Elements::ObjectSelection::ObjectSelectionProperty>();
    property->customizationOptions = OptionsOf(controller);
    property->OnCustomizationOptionChanged = [this](int index, bool fx) { OnOptionChanged(index, fx); };
    property->OnPurchaseCommand = [this](const UnlockData& unlock) { OnPurchaseCommand(unlock); };
    property->CheckSkipItOwnership = [this] { return CheckSkipItOwnership(); };
    property->ButtonFeedback = [this] { PlayHapticFeedback(); };
    if (mode == ItemCustomizationMode::Edit) {
        property->OnEditObjectCommand = [this] { OnCommitEditCommand(); };
        // Only the concrete slot controller can name the current choice as the default; with
        // another implementation the property keeps its own initial value.
        if (auto* slot = dynamic_cast<Plugin::ItemSlotController*>(&controller))
            property->defaultSelection = slot->DefaultCustomizationOption();
        property->Mode = ObjectSelectionMode::Edit;
        property->WillDisplayExit = true;
        property->OnClose = [this] { OnRevertEditCommand(); };
    } else {
        property->OnPlaceObjectCommand = [this] { OnPlaceObjectCommand(); };
        property->OnClose = [this] { OnForfeitPlacement(); };
        property->Mode = ObjectSelectionMode::Create;
    }
    // Stored before the opening, so that code running during it already finds this choice's
    // property and mode.
    objectSelectionProperty = property;
    auto opened =
        sorbel.OpenWith(UIElementNames::ObjectSelectionPanel, property, "", false, {});
    if (!opened.IsSuccess()) {
        DebugWrapper::Log("Object Selection Panel did not open successfully. Error: " +
                          opened.error().message());
        OnObjectSelectionOpenFailed(mode);
        return;
    }
    // The switch to item customization waits for a successful opening; the failure path above has
    // returned by now.
    if (services.setToItemCustomization)
        services.setToItemCustomization();
}

void MetaView::OnObjectSelectionOpenFailed(ItemCustomizationMode mode) {
    // Nothing on screen can answer the choice: the view is free again, and the
    // choice is given up from outside the plugin's own call.
    isBusy = false;
    // At most one give-up is pending: an earlier one is stopped before the new one takes its
    // place.
    giveUp.Kill();
    giveUp = engine::Tweens::DelayedCall(0.0f, [this, mode] {
        if (mode == ItemCustomizationMode::Edit) {
            if (services.revertEdit)
                services.revertEdit();
            return;
        }
        // Set before the service call, so that RevertToNormalUi, if it is reached from inside that
        // call, already sees the forfeit.
        hasForfeitedPlacement = true;
        if (services.forfeitPlacement)
            services.forfeitPlacement();
    });
}

void MetaView::DisplayCustomizationOptions(bool willHaveNoOptions) {
    // An item without options is placed without asking; otherwise the panel is already open.
    if (willHaveNoOptions && services.placeObject)
        services.placeObject();
}

void MetaView::CloseCustomizationOptions() {
    if (!sorbel.IsActive(UIElementNames::ObjectSelectionPanel, std::nullopt, true))
        return;
    auto closed = sorbel.Close(UIElementNames::ObjectSelectionPanel);
    if (!closed.IsSuccess()) {
        DebugWrapper::Log("Object Selection Panel did not close successfully. Error: " +
                          closed.error().message());
    }
}

void MetaView::HideNormalUi() {
    if (navigationBar != nullptr)
        navigationBar->ObjectSelectionPanelOpened();
}

// Decides whether the navigation bar plays the build animation: a placed new object does, a
// forfeited placement or an edit does not. This is settled before the queue moves on, because the
// next choice resets the forfeit flag and replaces objectSelectionProperty.
void MetaView::RevertToNormalUi() {
    bool willPlayBuildAnimation = true;
    if (hasForfeitedPlacement)
        willPlayBuildAnimation = false;
    else if (objectSelectionProperty)
        willPlayBuildAnimation = objectSelectionProperty->Mode != ObjectSelectionMode::Edit;
    if (navigationBar != nullptr)
        navigationBar->ObjectSelectionPanelClosed(willPlayBuildAnimation);
    CheckDisplayQueue();
}

void MetaView::DisplayStageCompletion(std::function<void()> onDone) {
    if (isBusy) {
        displayQueue.emplace_back(ShowMetaSectionCompletedElement{std::move(onDone)});
        return;
    }
    isBusy = true;
    // Stored before the panel is opened, because the completion can end within that same call when
    // there is no panel service.
    stageCompletionDoneCallback = std::move(onDone);
    OpenSectionCompletePanel();
}

void MetaView::OpenSectionCompletePanel() {
    if (navigationBar != nullptr)
        navigationBar->SectionCompletePanelOpened();
    // With no panel service the completion counts as closed at once, so its callback still runs
    // and the queue does not stall.
    if (!services.openSectionCompletePanel) {
        OnSectionCompletePanelClosed();
        return;
    }
    services.openSectionCompletePanel([this] { OnSectionCompletePanelClosed(); });
}

void MetaView::OnSectionCompletePanelClosed() {
    if (navigationBar != nullptr)
        navigationBar->SectionCompletePanelClosed();
    // Taken before the queue moves on: a second completion waiting there keeps its own.
    auto done = std::exchange(stageCompletionDoneCallback, nullptr);
    CheckDisplayQueue();
    // Runs last, when the next display may already have started; a new request made from inside
    // the callback then joins the queue behind it.
    if (done)
        done();
}

// Frees the view and starts at most one display, oldest request first. isBusy has to be cleared
// before that, or the display methods would put the request straight back into the queue.
void MetaView::CheckDisplayQueue() {
    isBusy = false;
    if (displayQueue.empty())
        return;
    // The entry is moved out and removed before it is shown, so the display it starts can add to
    // the queue without disturbing it.
    auto next = std::move(displayQueue.front());
    displayQueue.pop_front();
    if (auto* section = std::get_if<ShowMetaSectionCompletedElement>(&next)) {
        DisplayStageCompletion(std::move(section->onDone));
        return;
    }
    auto& choice = std::get<ShowMetaCustomizationOptionsElement>(next);
    // A slot that died while waiting is dropped without its callback being called, and the next
    // entry is tried. With a dead slot followed by a completion, the completion is shown. Each
    // further call removes one entry, so the recursion ends at an empty queue at the latest.
    if (choice.isSceneObject && !choice.slotObject.IsAlive()) {
        CheckDisplayQueue();
        return;
    }
    PrepareCustomizationOptionsFor(*choice.controller, std::move(choice.onOptionChanged),
                                   choice.customizationMode);
}

void MetaView::OnOptionChanged(int optionIndex, bool willPlayFx) {
    // The flag governs the effect alone; the new index is passed on whether or not the effect
    // plays.
    if (willPlayFx && services.optionChangeEffect)
        services.optionChangeEffect();
    if (onSelectionOptionChangedCallback)
        onSelectionOptionChangedCallback(optionIndex);
}

void MetaView::OnPlaceObjectCommand() {
    PlayHapticFeedback();
    if (services.placeObject)
        services.placeObject();
}

void MetaView::OnForfeitPlacement() {
    hasForfeitedPlacement = true;
    CloseHammerOfferIfOpen();
    PlayHapticFeedback();
    if (services.forfeitPlacement)
        services.forfeitPlacement();
}

void MetaView::OnCommitEditCommand() {
    PlayHapticFeedback();
    if (services.commitEdit)
        services.commitEdit([this](bool success, int amount) { OnCommitResult(success, amount); });
}

// Serves both the edit panel's exit and the hammer offer's close button. Clearing the offer
// property also marks a purchase still under way as belonging to an abandoned offer, which
// OnHammersPurchased checks.
void MetaView::OnRevertEditCommand() {
    CloseHammerOfferIfOpen();
    hammerOfferPopupProperty = nullptr;
    PlayHapticFeedback();
    if (services.revertEdit)
        services.revertEdit();
}

// Two separate answers are handed over: one goes to OnCommitResult, which opens the hammer offer
// on failure, the other tells the selection panel whether the purchase completed.
void MetaView::OnPurchaseCommand(const UnlockData& unlockData) {
    PlayHapticFeedback();
    // Without the service the panel is told of a failure at once, so it is not left without an
    // answer.
    if (!services.purchaseAttempt) {
        OnPurchaseMetaItemResult(false);
        return;
    }
    const bool isCreating =
        objectSelectionProperty && objectSelectionProperty->Mode == ObjectSelectionMode::Create;
    services.purchaseAttempt(
        unlockData, isCreating, [this](bool success, int amount) { OnCommitResult(success, amount); },
        [this](bool success) { OnPurchaseMetaItemResult(success); });
}

void MetaView::OnPurchaseMetaItemResult(bool success) {
    if (objectSelectionProperty)
        objectSelectionProperty->TriggerPurchaseCompleted(success);
}

bool MetaView::CheckSkipItOwnership() const { return services.hasRvSkip && services.hasRvSkip(); }

void MetaView::OnCommitResult(bool hasSuccess, int amount) {
    // A commit that went through already took its price and ended the edit mode.
    if (hasSuccess)
        return;
    // Each failed commit gets a new property. Its address is what later tells this offer apart
    // from an earlier one.
    auto property = std::make_shared<Elements::GoldenHammerOfferProperty>();
    property->amount = amount;
    property->OnClosePanelCommand = [this] { OnRevertEditCommand(); };
    property->OnSendMeToStoreToBuyHammersCommand = [this] { OnSendToStore(); };
    property->Timers = services.timers;
    hammerOfferPopupProperty = property;
    auto opened = sorbel.OpenWith(UIElementNames::GoldenHammerOfferPopup, property, "", false, {});
    if (!opened.IsSuccess()) {
        DebugWrapper::Log("Golden Hammer Offer Popup did not open successfully. Error: " +
                          opened.error().message());
    }
}

void MetaView::OnSendToStore() {
    // One purchase at a time; nothing is shown as bought before the shop says so.
    auto property = hammerOfferPopupProperty;
    if (!property || isBuyingHammers)
        return;
    PlayHapticFeedback();
    if (!services.buyGoldenHammers) {
        property->TriggerTransaction(false);
        return;
    }
    // Set before the call, because the service may answer at once and the answer clears the flag.
    // Set afterwards, it would stay true and block every later purchase.
    isBuyingHammers = true;
    // The answer carries the property of the offer it was made for, so it can be compared with the
    // current one, and a weak reference to alive, which keeps it from reaching a destroyed view.
    services.buyGoldenHammers(
        property->ShopOfferId, [this, weak = std::weak_ptr<bool>(alive), property](bool bought, int amount) {
            if (!weak.expired())
                OnHammersPurchased(property, bought, amount);
        });
}

void MetaView::OnHammersPurchased(const std::shared_ptr<Elements::GoldenHammerOfferProperty>& property,
                                  bool bought, int amount) {
    // Cleared before the offer is compared, since an answer for an abandoned offer must also allow
    // the next purchase.
    isBuyingHammers = false;
    // The player left that offer meanwhile: what was bought is in the wallet, nothing to show.
    if (property != hammerOfferPopupProperty)
        return;
    property->TriggerTransaction(bought);
    // A failed purchase leaves the popup and its property in place, so the player can try again or
    // close it.
    if (!bought)
        return;
    CloseHammerOfferIfOpen();
    hammerOfferPopupProperty = nullptr;
    // A success without a positive amount still closes the offer, but there is nothing to hold
    // back or to fly in.
    if (amount <= 0)
        return;
    // The top bar learns of the missing hammers before their icons set off.
    if (services.topIndicators)
        services.topIndicators->SetMissingCurrencyForAnimation(GoldenHammer, amount);
    hammerFlights.PlayCoinFlight(amount, property->HammersPerIcon, property->IconSpawnPoint);
}

void MetaView::CloseHammerOfferIfOpen() {
    // The callers also come here with no offer on screen, for example when a placement is
    // forfeited directly from the selection panel.
    if (!sorbel.IsActive(UIElementNames::GoldenHammerOfferPopup))
        return;
    auto closed = sorbel.Close(UIElementNames::GoldenHammerOfferPopup);
    if (!closed.IsSuccess()) {
        DebugWrapper::Log("Golden Hammer Offer Popup did not close successfully. Error: " +
                          closed.error().message());
    }
}

void MetaView::PlayHapticFeedback() { buttonFeedback.Play(); }

}  // namespace korvel::Plovets::UI::Views
