// Settings record of the side-bar widgets: the banner rule whose level also gates the no-ads
// widget, whether that widget exists at all, and the item-edit widget's switches.
#pragma once

#include <string>

#include "commons/SystemParameters/ISystemParameters.h"
#include "game/Monetization/ForcedAds/PlovetsAdRules.h"

namespace korvel::Plovets::Metagame {

struct MetaItemEditSettings {
    std::string SectionToCompleteForEditToActivate;
    // Edit enabled whatever the progress.
    bool IsDebugging = false;
    // Whether the feature exists at all.
    bool IsMetaItemEditAvailable = false;

    template <class V>
    void Fields(V& v) {
        v("SectionToCompleteForEditToActivate", SectionToCompleteForEditToActivate);
        v("IsDebugging", IsDebugging);
        v("IsMetaItemEditAvailable", IsMetaItemEditAvailable);
    }
};

class WidgetSystemParameters final : public korvel::Commons::ISystemParameters {
public:
    static constexpr const char* TypeName = "korvel.Plovets.Metagame.WidgetSystemParameters";

    Monetization::BannerAdRule::Settings bannerAdRule;
    bool createNoAdsWidgetOnHome = false;
    MetaItemEditSettings itemEditSettings;

    template <class V>
    void Fields(V& v) {
        v("bannerAdRule", bannerAdRule);
        v("createNoAdsWidgetOnHome", createNoAdsWidgetOnHome);
        v("itemEditSettings", itemEditSettings);
    }
};

}  // namespace korvel::Plovets::Metagame
