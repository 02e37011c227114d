// Laying a narrative line out, placing its card clear of what it asks for, and its Next
// command.
#include "game/UI/Elements/Narrative/CharacterDialogPanel.h"

#include <algorithm>

namespace korvel::Plovets::UI::Elements::Narrative {

namespace Sorbel = korvel::Commons::Sorbel;

namespace {

// Moves a root under an anchor, filling it.
void PutUnder(engine::RectTransform* root, engine::RectTransform* anchor) {
    // With either end missing, the root stays where it is.
    if (root == nullptr || anchor == nullptr) {
        return;
    }
    root->SetParent(anchor, false);
    root->Stretch();
}

// Whether two world rectangles (their corners, bottom-left first and top-right third) share
// any of the screen.
bool Overlap(const std::array<engine::Vector3, 4>& a, const std::array<engine::Vector3, 4>& b) {
    // The comparison is strict, so rectangles that only touch do not overlap: for x ranges 0..100
    // and 100..200, 100 < 100 is false.
    return std::max(a[0].x, b[0].x) < std::min(a[2].x, b[2].x) &&
           std::max(a[0].y, b[0].y) < std::min(a[2].y, b[2].y);
}

}  // namespace

// Runs on opening and again in each LateUpdate, so it touches the card only when the chosen place
// changes.
void CharacterDialogPanel::PlaceTheCard() {
    auto* high = highPlace.Get();
    auto* low = lowPlace.Get();
    if (card.Get() == nullptr || high == nullptr || low == nullptr)
        return;
    // Without a property or a callback the list is empty, nothing counts as covered and the card
    // stands high.
    const auto keepClear = property && property->KeepClearOf
                               ? property->KeepClearOf()
                               : std::vector<std::array<engine::Vector3, 4>>{};
    auto covers = [&keepClear](const engine::RectTransform& place) {
        const auto corners = place.GetWorldCorners();
        return std::any_of(keepClear.begin(), keepClear.end(),
                           [&corners](const auto& target) { return Overlap(corners, target); });
    };
    // Low is chosen only when it helps: if both places cover a target, the card stays high.
    const bool standLow = covers(*high) && !covers(*low);
    if (placed_ && standLow == standsLow_)
        return;
    placed_ = true;
    standsLow_ = standLow;
    const engine::RectTransform& place = standLow ? *low : *high;
    // Anchors and pivot go first because the anchored position is measured from them.
    card->SetAnchors(place.anchorMin(), place.anchorMax());
    card->SetPivot(place.pivot());
    card->SetAnchoredPosition(place.anchoredPosition());
}

// Fills and places everything before the base class opens the dialog. Without a property the old
// contents stay, but the card is still placed.
Sorbel::UiResult<Sorbel::UiError> CharacterDialogPanel::Open(bool withoutAnimation) {
    if (property) {
        const bool mirrored = property->IsMirrored;
        PutUnder(buttonRootXform.Get(),
                 (mirrored ? mirroredButtonPosition : normalButtonPosition).Get());
        PutUnder(characterImageRootXform.Get(),
                 (mirrored ? mirroredImagePosition : normalImagePosition).Get());
        PutUnder(textRootXform.Get(), (mirrored ? mirroredTextPosition : normalTextPosition).Get());
        if (auto* portrait = characterImageTarget.Get()) {
            // With no glyph lookup set, the icon name itself is shown.
            portrait->SetText(portraitGlyph ? portraitGlyph(property->CharacterImage)
                                            : property->CharacterImage);
        }
        if (auto* content = contentTarget.Get()) {
            content->SetText(property->Content());
            // A size of 0 or less keeps the font size the text already has.
            if (property->FontSize > 0) {
                content->SetFontSize(static_cast<float>(property->FontSize));
            }
        }
        if (auto* name = characterNameTarget.Get()) {
            name->SetText(property->Title());
        }
        if (auto* next = nextButtonGo.Get()) {
            next->SetActive(static_cast<bool>(property->OnNextCommand));
        }
    }
    // Forces a fresh placement, even if the choice matches the one from the last opening.
    placed_ = false;
    PlaceTheCard();
    return UiDialog::Open(withoutAnimation);
}

void CharacterDialogPanel::OnNextCommand() {
    // An overlay tap also arrives here, including on a line without a Next command, where it does
    // nothing.
    if (property && property->OnNextCommand) {
        property->OnNextCommand();
    }
}

void CharacterDialogPanel::OnOverlayInteraction(Sorbel::InteractionType type, int priority) {
    // Other interaction types, and clicks with a priority other than 0, are ignored.
    if (type == Sorbel::InteractionType::Click && priority == 0) {
        OnNextCommand();
    }
}

}  // namespace korvel::Plovets::UI::Elements::Narrative
