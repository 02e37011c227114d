// Stand-in for the meta game's analytics reports (bookstore, idle coins);
// it reports nothing yet.
#pragma once

namespace korvel::Plovets::Infrastructure::Analytic {

class MetaAnalytics final {
public:
    MetaAnalytics() = default;
    MetaAnalytics(const MetaAnalytics&) = delete;
    MetaAnalytics& operator=(const MetaAnalytics&) = delete;
};

}  // namespace korvel::Plovets::Infrastructure::Analytic
