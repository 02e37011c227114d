// A narrative line's view model: the character's name and portrait, the line
// and its font size, whether the layout is mirrored, the Next command (none:
// no Next button), whether the dialog raises its layer's overlay and what on
// screen it must leave in view. The dialog never closes itself.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "commons/sorbel/Elements/IDialogProperty.h"
#include "engine/math/Vector3.h"

namespace korvel::Plovets::UI::Elements::Narrative {

class CharacterDialogPanelProperty final : public korvel::Commons::Sorbel::IDialogProperty {
public:
    bool UsesOverlay() const override { return usesOverlay; }
    void SetUsesOverlay(bool uses) { usesOverlay = uses; }
    const std::string& Title() const override { return title; }
    void SetTitle(std::string text) override { title = std::move(text); }
    const std::string& Content() const override { return content; }
    void SetContent(std::string text) override { content = std::move(text); }
    bool WillAutoClose() const override { return false; }

    // The theme's icon name of the portrait.
    std::string CharacterImage;
    int FontSize = 0;
    bool IsMirrored = false;
    std::function<void()> OnNextCommand;
    // The world corners of what the player is shown to press now (a tutorial's hand on its
    // target); the card keeps clear of them. None: nothing to keep clear of.
    std::function<std::vector<std::array<engine::Vector3, 4>>()> KeepClearOf;

private:
    bool usesOverlay = false;
    std::string title;
    std::string content;
};

}  // namespace korvel::Plovets::UI::Elements::Narrative
