// Stand-in for the core game's analytics reports (levels, stages, boosters,
// lives); it reports nothing yet.
#pragma once

namespace korvel::Plovets::Infrastructure::Analytic {

class CoreAnalytics final {
public:
    CoreAnalytics() = default;
    CoreAnalytics(const CoreAnalytics&) = delete;
    CoreAnalytics& operator=(const CoreAnalytics&) = delete;
};

}  // namespace korvel::Plovets::Infrastructure::Analytic
