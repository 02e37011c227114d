// Stand-in for the game's attribution forwarder, which purchase results and
// ad reports pass through on their way to the analytics tracker. It is built
// over the attribution service once that is ready, and forwards nothing yet.
#pragma once

#include <memory>

#include "commons/analytics/AttributionSupportSystem.h"

namespace korvel::Plovets::Infrastructure::Attribution {

class PlovetsAttributionSystem final {
public:
    explicit PlovetsAttributionSystem(
        std::shared_ptr<korvel::Commons::Analytics::AttributionSupportSystem> attribution)
        : attribution_(std::move(attribution)) {}
    PlovetsAttributionSystem(const PlovetsAttributionSystem&) = delete;
    PlovetsAttributionSystem& operator=(const PlovetsAttributionSystem&) = delete;

    bool HasService() const { return attribution_ != nullptr; }

private:
    std::shared_ptr<korvel::Commons::Analytics::AttributionSupportSystem> attribution_;
};

}  // namespace korvel::Plovets::Infrastructure::Attribution
