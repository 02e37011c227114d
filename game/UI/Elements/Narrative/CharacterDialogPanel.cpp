// Laying a narrative line out and its Next command.
#include "game/UI/Elements/Narrative/CharacterDialogPanel.h"

namespace korvel::Plovets::UI::Elements::Narrative {

namespace Sorbel = korvel::Commons::Sorbel;

namespace {

// Moves a root under an anchor, filling it.
void PutUnder(engine::RectTransform* root, engine::RectTransform* anchor) {
    if (root == nullptr || anchor == nullptr) {
        return;
    }
    root->SetParent(anchor, false);
    root->Stretch();
}

}  // namespace

Sorbel::UiResult<Sorbel::UiError> CharacterDialogPanel::Open(bool withoutAnimation) {
    if (property) {
        const bool mirrored = property->IsMirrored;
        PutUnder(buttonRootXform.Get(),
                 (mirrored ? mirroredButtonPosition : normalButtonPosition).Get());
        PutUnder(characterImageRootXform.Get(),
                 (mirrored ? mirroredImagePosition : normalImagePosition).Get());
        PutUnder(textRootXform.Get(), (mirrored ? mirroredTextPosition : normalTextPosition).Get());
        if (auto* portrait = characterImageTarget.Get()) {
            portrait->SetText(portraitGlyph ? portraitGlyph(property->CharacterImage)
                                            : property->CharacterImage);
        }
        if (auto* content = contentTarget.Get()) {
            content->SetText(property->Content());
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
    return UiDialog::Open(withoutAnimation);
}

void CharacterDialogPanel::OnNextCommand() {
    if (property && property->OnNextCommand) {
        property->OnNextCommand();
    }
}

void CharacterDialogPanel::OnOverlayInteraction(Sorbel::InteractionType type, int priority) {
    if (type == Sorbel::InteractionType::Click && priority == 0) {
        OnNextCommand();
    }
}

}  // namespace korvel::Plovets::UI::Elements::Narrative
