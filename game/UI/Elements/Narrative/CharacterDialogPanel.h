// The character dialog "CharacterDialogPanel": a portrait, the character's
// name, the line and, when the story goes on, a Next button. A mirrored line
// puts the portrait on the other side. A tap on the layer overlay (when the
// line raised it) acts as Next. The card stands high on the screen unless
// there it would cover what the player is asked to press; then it stands low.
#pragma once

#include <functional>
#include <string>

#include "commons/sorbel/Elements/UiDialog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/UI/Elements/Narrative/CharacterDialogPanelProperty.h"

namespace korvel::Plovets::UI::Elements::Narrative {

class CharacterDialogPanel final
    : public korvel::Commons::Sorbel::UiDialog<CharacterDialogPanelProperty> {
public:
    // Authored.
    engine::Handle<engine::Text> characterImageTarget;
    engine::Handle<engine::RectTransform> normalImagePosition;
    engine::Handle<engine::RectTransform> mirroredImagePosition;
    engine::Handle<engine::RectTransform> normalTextPosition;
    engine::Handle<engine::RectTransform> mirroredTextPosition;
    engine::Handle<engine::RectTransform> normalButtonPosition;
    engine::Handle<engine::RectTransform> mirroredButtonPosition;
    engine::Handle<engine::RectTransform> characterImageRootXform;
    engine::Handle<engine::RectTransform> textRootXform;
    engine::Handle<engine::RectTransform> buttonRootXform;
    engine::Handle<engine::Text> contentTarget;
    engine::Handle<engine::Text> characterNameTarget;
    engine::Handle<engine::GameObject> nextButtonGo;
    // The card and its two places; the card takes the anchoring of the place it stands in.
    engine::Handle<engine::RectTransform> card;
    engine::Handle<engine::RectTransform> highPlace;
    engine::Handle<engine::RectTransform> lowPlace;
    // Turns the portrait's icon name into its glyph.
    std::function<std::string(const std::string&)> portraitGlyph;

    // The Next button.
    void OnNextCommand();
    korvel::Commons::Sorbel::UiResult<korvel::Commons::Sorbel::UiError> Open(
        bool withoutAnimation) override;
    void OnOverlayInteraction(korvel::Commons::Sorbel::InteractionType type,
                              int priority) override;
    [[nodiscard]] bool StandsLow() const { return standsLow_; }

protected:
    // What the player is asked to press may come or move after the line opened.
    void LateUpdate() override { PlaceTheCard(); }

private:
    void PlaceTheCard();

    bool standsLow_ = false;
    bool placed_ = false;
};

}  // namespace korvel::Plovets::UI::Elements::Narrative
