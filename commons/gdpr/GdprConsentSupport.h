// Registers the consent service in the support registry's table. The
// consent file lives in the data folder; dialogs gives the dialog to ask
// with, or nothing where none can be drawn.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "commons/gdpr/IGdprConsentDialog.h"
#include "commons/support/SupportSystemFactory.h"

namespace korvel::Commons::Gdpr {

struct GdprConsentSupport {
    using DialogSource = std::function<std::shared_ptr<IGdprConsentDialog>()>;
    // answeredBeforehand: see SimpleGDPRConsentAdapter.
    static void Register(Support::SupportSystemFactory& factory, DialogSource dialogs,
                         std::optional<bool> answeredBeforehand = std::nullopt);
};

}  // namespace korvel::Commons::Gdpr
