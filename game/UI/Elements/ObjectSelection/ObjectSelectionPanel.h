// The object selection panel ("ObjectSelectionPanel"): one tile per option of
// the item the bookstore unlocked (or the player re-styles), one of them
// selected and previewed on the item, and the action that fits the selected
// option: place (a new item), commit (an edit that changes the option),
// unlock with a video or a skip token (a locked option), or close. While an
// unlock purchase runs, tile presses are ignored.
#pragma once

#include <vector>

#include "commons/metagame/blueprint/UnlockData.h"
#include "commons/sorbel/Elements/UiPanel.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "game/UI/Elements/ObjectSelection/ObjectContainerUI.h"
#include "game/UI/Elements/ObjectSelection/ObjectSelectionProperty.h"

namespace korvel::Plovets::UI::Elements::ObjectSelection {

class ObjectSelectionPanel final : public korvel::Commons::Sorbel::UiPanel<ObjectSelectionProperty> {
public:
    // Makes a tile under the content parent; set by the template.
    using TileFactory = std::function<ObjectContainerUI&(engine::RectTransform& contentParent)>;

    // Authored in the template.
    engine::Handle<engine::RectTransform> contentParent;
    TileFactory tileTemplate;
    // The distance between tile centres.
    float tileSpacing = 0.0f;
    engine::Handle<engine::GameObject> closeButton;
    engine::Handle<engine::GameObject> placeButton;
    engine::Handle<engine::GameObject> commitEditButton;
    engine::Handle<engine::GameObject> watchRv;
    engine::Handle<engine::GameObject> skipIt;

    korvel::Commons::Sorbel::UiResult<korvel::Commons::Sorbel::UiError> Initialize(
        korvel::Commons::Sorbel::IUiWindowManager& manager) override;

    // Buttons.
    void PlaceObjectCommand();
    void CloseCommand();
    void CommitEditCommand();
    void PurchaseCommand();

    [[nodiscard]] const std::vector<engine::Handle<ObjectContainerUI>>& Tiles() const {
        return objectContainerUis;
    }
    [[nodiscard]] bool IsPurchaseInProgress() const { return isPurchaseInProgress; }

protected:
    void OnOpened() override;
    void OnClosed() override;

private:
    void UpdateObjectContainers();
    void PrepareForCreate();
    void PrepareForEdit();
    void OnObjectSelectedCallback(ObjectContainerUI& selectedContainer, int optionIndex,
                                  bool willPlayFx);
    void UpdatePlacementButtonState(const ObjectSelectionOption& selected);
    void HandleEditModeCommitButtonVisibility(const ObjectSelectionOption& selected);
    void OnPurchaseCompleted(bool success);

    korvel::Commons::MetaGame::Blueprint::UnlockData selectedOptionUnlockData;
    std::vector<engine::Handle<ObjectContainerUI>> objectContainerUis;
    bool isPurchaseInProgress = false;
    engine::Subscription purchaseCompleted;
};

}  // namespace korvel::Plovets::UI::Elements::ObjectSelection
