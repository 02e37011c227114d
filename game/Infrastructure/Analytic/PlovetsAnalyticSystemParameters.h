// Settings record of the game's analytics tracker.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "commons/SystemParameters/ISystemParameters.h"
#include "game/Infrastructure/Analytic/CoreAnalyticParameters.h"
#include "game/Infrastructure/Attribution/PlovetsAttributionEventRegistry.h"
#include "game/Metagame/Bookstore/SectionDataHolder.h"

namespace korvel::Plovets::Infrastructure::Analytic {

class PlovetsAnalyticSystemParameters final : public korvel::Commons::ISystemParameters {
public:
    static constexpr const char* TypeName =
        "korvel.Plovets.Infrastructure.Analytic.PlovetsAnalyticSystemParameters";

    // The remote key of the player's A/B test group.
    std::string abGroupRemoteKey = "Utility.ABTest.GroupName";
    CoreAnalyticParameters coreAnalyticParameters;
    // Every this many banner revenue reports one banner event is sent; 0
    // reports only a count of 0, -1 every count.
    int bannerEventInterval = 100;
    // The attribution events with their service tokens.
    Attribution::PlovetsAttributionEventRegistry attributionEvents;
    // The bookstore's section file (a file name in the settings folder), read
    // into `sectionDataHolder`: the bookstore reports name a placed item's
    // slot, and the events name the task that unlocked it.
    std::string SectionsFile;
    std::shared_ptr<const Metagame::SectionDataHolder> sectionDataHolder;
    // The most action records the gameplay recording of a stage keeps (it is saved with every
    // action and sent with the stage's events); at least 2.
    int gameplayRecordLimit = 400;

    template <class V>
    void Fields(V& v) {
        v("abGroupRemoteKey", abGroupRemoteKey);
        v("coreAnalyticParameters", coreAnalyticParameters);
        v("bannerEventInterval", bannerEventInterval);
        v("attributionEvents", attributionEvents);
        v(engine::OmittedWhenDefault("SectionsFile"), SectionsFile);
        v("gameplayRecordLimit", gameplayRecordLimit);
    }

    // Reads the record and the section file it names; a bad file is an
    // engine::SettingsError naming it and the field.
    static std::shared_ptr<PlovetsAnalyticSystemParameters> ReadFile(
        const std::filesystem::path& file);
};

}  // namespace korvel::Plovets::Infrastructure::Analytic
