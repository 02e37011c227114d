// Opens and closes the input blocker around work the player must wait for (a purchase, the
// piggy bank's break). One blocker at a time: a second open only updates the flags.
#pragma once

#include <memory>

#include "commons/sorbel/Core/Sorbel.h"
#include "game/UI/Views/Blockers/InputBlockerPanel.h"

namespace korvel::Plovets::UI::Views::Blockers {

class InputBlockerView final {
public:
    explicit InputBlockerView(korvel::Commons::Sorbel::Sorbel& root)
        : root_(root), property_(std::make_shared<InputBlockerPanelProperty>()) {}

    void Open(bool showLoadingIndicator, bool isTransparent);
    void Close();
    const std::shared_ptr<InputBlockerPanelProperty>& Property() const { return property_; }

private:
    korvel::Commons::Sorbel::Sorbel& root_;
    std::shared_ptr<InputBlockerPanelProperty> property_;
};

}  // namespace korvel::Plovets::UI::Views::Blockers
