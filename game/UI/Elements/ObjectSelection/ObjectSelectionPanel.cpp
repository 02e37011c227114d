// The object selection panel's tiles, selection and buttons.
#include "game/UI/Elements/ObjectSelection/ObjectSelectionPanel.h"

#include "engine/ui/UiFactory.h"

namespace korvel::Plovets::UI::Elements::ObjectSelection {

using korvel::Commons::MetaGame::Blueprint::ItemOptionUnlockTypes;
namespace Sorbel = korvel::Commons::Sorbel;

namespace {

// Shows an item's options as a pool of reusable tiles, keeps one selected and offers the buttons
// that fit it. Opening sets the buttons for the mode, fills the tiles and picks a starting
// selection. A press then travels from the tile to OnObjectSelectedCallback, which moves the ring,
// stores the unlock data, updates the buttons and tells the property. The button commands only
// forward to the property's callbacks. A purchase blocks selection changes from PurchaseCommand
// until the completion event arrives or the panel is opened again.
void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get())
        o->SetActive(shown);
}

}  // namespace

Sorbel::UiResult<Sorbel::UiError> ObjectSelectionPanel::Initialize(
    Sorbel::IUiWindowManager& manager) {
    objectContainerUis.clear();
    return UiPanel::Initialize(manager);
}

void ObjectSelectionPanel::OnOpened() {
    // A purchase left unfinished at the last closing must not block this opening's tiles.
    isPurchaseInProgress = false;
    if (property) {
        // The buttons of the mode first, so that the selected option's rule has the last word
        // (a locked first option never shows the place button).
        if (property->Mode == ObjectSelectionMode::Create)
            PrepareForCreate();
        else
            PrepareForEdit();
        UpdateObjectContainers();
        purchaseCompleted = property->OnPurchaseCompleted.SubscribeScoped(
            [this](bool success) { OnPurchaseCompleted(success); });
    }
    UiPanel::OnOpened();
}

void ObjectSelectionPanel::OnClosed() {
    // The subscription is dropped on closing and made anew on opening, when the property may be a
    // different one.
    purchaseCompleted = {};
    UiPanel::OnClosed();
}

void ObjectSelectionPanel::PrepareForCreate() {
    Show(closeButton, true);
    Show(placeButton, true);
    Show(commitEditButton, false);
}

void ObjectSelectionPanel::PrepareForEdit() {
    Show(closeButton, true);
    Show(placeButton, false);
    Show(commitEditButton, false);
}

void ObjectSelectionPanel::UpdateObjectContainers() {
    const auto& options = property->customizationOptions;
    // All tiles are hidden first, and those with an option are shown again below. After six
    // options, a set of four leaves two tiles hidden for later use.
    for (const auto& tile : objectContainerUis) {
        if (auto* t = tile.Get())
            t->Toggle(false);
    }
    auto* parent = contentParent.Get();
    // The pool only grows; without a parent or a factory, just the existing tiles are used.
    while (parent != nullptr && tileTemplate && objectContainerUis.size() < options.size())
        objectContainerUis.emplace_back(&tileTemplate(*parent));

    // The tiles stand in one row, centred under the title.
    const float first = -0.5f * tileSpacing * static_cast<float>(options.size() - 1);
    bool anySelected = false;
    for (std::size_t i = 0; i < options.size() && i < objectContainerUis.size(); ++i) {
        auto* tile = objectContainerUis[i].Get();
        if (tile == nullptr)
            continue;
        tile->Initialize(options[i], static_cast<int>(i),
                         [this](ObjectContainerUI& container, int index, bool fx) {
                             OnObjectSelectedCallback(container, index, fx);
                         });
        tile->buttonFeedback = property->ButtonFeedback;
        tile->Toggle(true);
        // With three options and a spacing of 200, first is -200 and the tiles stand at -200, 0
        // and 200.
        engine::UiFactory::RectOf(tile->gameObject())
            .SetAnchoredPosition(engine::Vector2(first + tileSpacing * static_cast<float>(i), 0.0f));
        // The item's present option is marked directly, without OnObjectSelectedCallback, so no
        // option change is reported on opening.
        if (property->Mode == ObjectSelectionMode::Edit && !property->defaultSelection.empty() &&
            options[i].name == property->defaultSelection) {
            tile->MakeSelected();
            selectedOptionUnlockData = options[i].unlockData;
            anySelected = true;
        } else {
            tile->MakeDeselected();
        }
    }
    if (anySelected) {
        // The item's own option needs no commit.
        Show(commitEditButton, false);
        return;
    }
    // In Create mode, or when no option matches the present one, the first option is selected as
    // if pressed but without the effect, so the property hears of it.
    if (!objectContainerUis.empty() && !options.empty()) {
        if (auto* tile = objectContainerUis.front().Get())
            OnObjectSelectedCallback(*tile, 0, false);
    }
}

void ObjectSelectionPanel::OnObjectSelectedCallback(ObjectContainerUI&, int optionIndex,
                                                    bool willPlayFx) {
    // During a purchase the selection has to stay put, since the unlock data already sent belongs
    // to it.
    if (isPurchaseInProgress || !property)
        return;
    const auto& options = property->customizationOptions;
    // The negative test comes before the cast, which would turn -1 into a huge index.
    if (optionIndex < 0 || static_cast<std::size_t>(optionIndex) >= options.size())
        return;
    for (std::size_t i = 0; i < objectContainerUis.size(); ++i) {
        auto* tile = objectContainerUis[i].Get();
        if (tile == nullptr)
            continue;
        if (static_cast<int>(i) == optionIndex) {
            // Kept for PurchaseCommand, which sends the unlock data of whichever option was
            // selected last.
            selectedOptionUnlockData = tile->GetUnlockData();
            tile->MakeSelected();
        } else {
            tile->MakeDeselected();
        }
    }
    UpdatePlacementButtonState(options[static_cast<std::size_t>(optionIndex)]);
    if (property->OnCustomizationOptionChanged)
        property->OnCustomizationOptionChanged(optionIndex, willPlayFx);
}

void ObjectSelectionPanel::UpdatePlacementButtonState(const ObjectSelectionOption& selected) {
    // An owned or Standard option needs no unlocking, so both unlock buttons go and the mode
    // decides between place and commit.
    if (selected.owned || selected.unlockData.UnlockType == ItemOptionUnlockTypes::Standard) {
        Show(watchRv, false);
        Show(skipIt, false);
        if (property->Mode == ObjectSelectionMode::Create) {
            Show(placeButton, true);
            Show(commitEditButton, false);
        } else {
            Show(placeButton, false);
            HandleEditModeCommitButtonVisibility(selected);
        }
        return;
    }
    Show(placeButton, false);
    Show(commitEditButton, false);
    // Exactly one way to unlock is offered: the skip if the property reports one, otherwise the
    // video. A missing check counts as having no skip.
    const bool hasSkip = property->CheckSkipItOwnership && property->CheckSkipItOwnership();
    Show(skipIt, hasSkip);
    Show(watchRv, !hasSkip);
}

void ObjectSelectionPanel::HandleEditModeCommitButtonVisibility(
    const ObjectSelectionOption& selected) {
    // With an empty default selection no option counts as current, so commit is shown for any
    // usable option.
    const bool isCurrent =
        !property->defaultSelection.empty() && property->defaultSelection == selected.name;
    Show(commitEditButton, !isCurrent);
}

void ObjectSelectionPanel::PlaceObjectCommand() {
    if (property && property->OnPlaceObjectCommand)
        property->OnPlaceObjectCommand();
}

void ObjectSelectionPanel::CloseCommand() {
    if (property && property->OnClose)
        property->OnClose();
}

void ObjectSelectionPanel::CommitEditCommand() {
    if (property && property->OnEditObjectCommand)
        property->OnEditObjectCommand();
}

void ObjectSelectionPanel::PurchaseCommand() {
    if (!property)
        return;
    // Set before the callback, so a purchase that completes within the call can still clear it;
    // set afterwards, it would leave the tiles blocked.
    isPurchaseInProgress = true;
    if (property->OnPurchaseCommand)
        property->OnPurchaseCommand(selectedOptionUnlockData);
}

// Success and failure both release the tiles; the buttons are not changed here.
void ObjectSelectionPanel::OnPurchaseCompleted(bool) { isPurchaseInProgress = false; }

}  // namespace korvel::Plovets::UI::Elements::ObjectSelection
