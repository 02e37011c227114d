// A tile's picture, marks and press.
#include "game/UI/Elements/ObjectSelection/ObjectContainerUI.h"

#include <cctype>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"

namespace korvel::Plovets::UI::Elements::ObjectSelection {

using korvel::Commons::MetaGame::Blueprint::ItemOptionUnlockTypes;

namespace {

// Fills a reusable tile from an option and reports its presses through a callback. Initialize
// redraws the picture, stores the index, name and unlock data, and makes the tile pressable again.
// A press goes through SelectObject to the callback and does not mark the tile itself; the ring
// changes only through MakeSelected and MakeDeselected, which the owner of the tiles calls.
// Missing handles are skipped, so a tile without some of its parts still works.
void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get())
        o->SetActive(shown);
}

// "walnut" -> "Walnut": option names are ids; the tile shows them as words.
std::string Shown(std::string name) {
    // Only the first letter is raised: "green_wood" becomes "Green wood".
    for (char& c : name) {
        if (c == '_')
            c = ' ';
    }
    // The cast matters because toupper is undefined for negative char values.
    if (!name.empty())
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

}  // namespace

void ObjectContainerUI::Initialize(const ObjectSelectionOption& option, int index,
                                   SelectedCallback onObjectSelected) {
    DrawPicture(option.sprite);
    if (auto* text = nameText.Get())
        text->SetText(Shown(option.name));
    optionIndex = index;
    objectSelectedCallback = std::move(onObjectSelected);
    // The unchanged id is kept for Name(); only the text on screen is reworded.
    name = option.name;
    unlockData = option.unlockData;
    if (!option.owned && option.unlockData.UnlockType != ItemOptionUnlockTypes::Standard)
        UpdateNonStandardItemIndicators(option);
    UpdateSelectable(true);
    // The badge says how the option is sold, whether or not the item wore it already.
    Show(watchRVButton, option.unlockData.UnlockType == ItemOptionUnlockTypes::RewardedVideo);
}

void ObjectContainerUI::UpdateNonStandardItemIndicators(const ObjectSelectionOption& option) {
    // Only a video unlock has a mark of its own; the other kinds show nothing yet.
    if (option.unlockData.UnlockType == ItemOptionUnlockTypes::RewardedVideo)
        Show(watchRVButton, true);
}

void ObjectContainerUI::DrawPicture(const ObjectOptionPicture& picture) {
    auto* root = objectImage.Get();
    if (root == nullptr)
        return;
    // A reused tile drops the last option's parts first.
    std::vector<engine::GameObject*> old;
    // The children are collected first, so removing parts cannot disturb the walk by index.
    for (int i = 0; i < root->childCount(); ++i)
        old.push_back(&root->GetChild(i)->gameObject());
    for (auto* part : old) {
        // Hidden before it is destroyed, so an old part does not show among the new ones if its
        // removal is delayed.
        part->SetActive(false);
        engine::Object::Destroy(part);
    }
    for (const auto& part : picture.parts) {
        engine::Image& image =
            engine::UiFactory::CreateImage("Part", *root, engine::Vector2::zero(), part.colour);
        // The parts must not catch presses meant for the tile's button.
        image.SetRaycastTarget(false);
        engine::RectTransform& rect = engine::UiFactory::RectOf(image.gameObject());
        // The part's corners become anchors, and a zero size delta makes it fill them exactly. A
        // part from (0.25, 0) to (0.75, 0.5) covers the middle half of the width and the lower
        // half of the height, whatever the tile's size.
        rect.SetAnchors(part.min, part.max);
        rect.SetSizeDelta(engine::Vector2::zero());
        rect.SetAnchoredPosition(engine::Vector2::zero());
    }
}

void ObjectContainerUI::SelectObject() {
    if (!canBeSelected)
        return;
    if (buttonFeedback)
        buttonFeedback();
    if (objectSelectedCallback)
        objectSelectedCallback(*this, optionIndex, true);
}

void ObjectContainerUI::MakeSelected() { Show(selectedIndicator, true); }

void ObjectContainerUI::MakeDeselected() { Show(selectedIndicator, false); }

// The ring's active flag is the only record of selection, so a tile without a ring never counts as
// selected.
bool ObjectContainerUI::IsSelected() const {
    const auto* indicator = selectedIndicator.Get();
    return indicator != nullptr && indicator->activeSelf();
}

void ObjectContainerUI::Toggle(bool active) { gameObject().SetActive(active); }

void ObjectContainerUI::UpdateSelectable(bool isSelectable) {
    // The flag is kept besides the button's state because SelectObject checks it, even when called
    // directly.
    canBeSelected = isSelectable;
    if (auto* button = selectButton.Get())
        button->SetInteractable(isSelectable);
}

}  // namespace korvel::Plovets::UI::Elements::ObjectSelection
