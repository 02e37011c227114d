// The consent dialog as the game draws it.
#pragma once

#include <functional>

#include "commons/gdpr/ConsentDialogModel.h"

namespace korvel::Commons::Gdpr {

// Show returns false when no dialog
// can be shown (no screen framework); onClosed runs once, with the model as
// the player left it, when the player closes an allowed dialog.
class IGdprConsentDialog {
public:
    virtual ~IGdprConsentDialog() = default;
    virtual bool Show(ConsentDialogModel& model, std::function<void()> onClosed) = 0;
};

}  // namespace korvel::Commons::Gdpr
