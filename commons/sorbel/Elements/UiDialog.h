// A dialog element with its view model type: like a panel, without a canvas
// group, and with a close command that closes the dialog only when its
// property says it closes itself.
#pragma once

#include <optional>

#include "commons/sorbel/Elements/IDialogProperty.h"
#include "commons/sorbel/Elements/UiPropertyElement.h"

namespace korvel::Commons::Sorbel {

template <class TDialogProperty>
class UiDialog : public UiPropertyElement<TDialogProperty> {
public:
    void SetInteractivity(bool) override {}

    virtual void OnCloseCommand() {
        if (this->property && this->property->WillAutoClose() && this->windowManager != nullptr) {
            (void)this->windowManager->Close(this->Id(), std::nullopt, {});
        }
    }
};

}  // namespace korvel::Commons::Sorbel
