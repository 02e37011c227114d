// What every command of a presenter plays: the light-impact haptic and the
// framework's button-press event naming the panel and the presenter's element,
// which the UI root turns into the button sound.
#pragma once

#include <memory>
#include <string>

#include "commons/sorbel/Core/Sorbel.h"
#include "game/Infrastructure/Haptics/HapticSystem.h"
#include "game/UI/UIButtonData.h"
#include "game/UI/UIElementNames.h"

namespace korvel::Plovets::UI::Views {

class ButtonFeedback {
public:
    // haptics may be null (no haptic request is made then).
    ButtonFeedback(korvel::Commons::Sorbel::Sorbel& root,
                   std::shared_ptr<Infrastructure::HapticSystem> haptics, std::string parentId,
                   std::string elementId)
        : root_(root),
          haptics_(std::move(haptics)),
          parentId_(std::move(parentId)),
          elementId_(std::move(elementId)) {}

    void Play() const {
        if (haptics_) {
            haptics_->Trigger(
                static_cast<Infrastructure::HapticFeedbackType>(UIButtonData::ButtonFeedback));
        }
        root_.TriggerSubElementEvent(parentId_, elementId_,
                                     UIElementNames::SubElementEvents::GenericButtonPress);
    }

private:
    korvel::Commons::Sorbel::Sorbel& root_;
    std::shared_ptr<Infrastructure::HapticSystem> haptics_;
    std::string parentId_;
    std::string elementId_;
};

}  // namespace korvel::Plovets::UI::Views
