// What the developer menu's grant buttons hand out (assets/Settings/DeveloperMenuParameters.json):
// the amount of each currency, the lives and the infinite-lives time. Read only in a
// developer build.
#pragma once

#include <string>

#include "engine/serialization/Fields.h"
#include "engine/serialization/JsonSettingsReader.h"

namespace korvel::Plovets::DeveloperMenu {

struct DeveloperMenuParameters {
    static constexpr const char* TypeName = "korvel.Plovets.DeveloperMenu.DeveloperMenuParameters";
    static constexpr const char* FileName = "DeveloperMenuParameters.json";

    int goldAmount = 0;
    int hammerAmount = 0;
    int goldenHammerAmount = 0;
    int gemAmount = 0;
    int rvSkipAmount = 0;
    int blockPlacerAmount = 0;
    int letterIndicatorAmount = 0;
    int freezeTimeAmount = 0;
    int livesAmount = 0;
    int infiniteLivesSeconds = 0;

    // Every amount and the infinite-lives time must be above 0: a button that hands out
    // nothing would look broken. Throws the settings error naming source and field.
    void Check(const std::string& source) {
        int amount = 0;
        std::string field;
        auto visit = [&](std::string_view key, int& value) {
            if (field.empty() && value <= 0) {
                field = std::string(key);
                amount = value;
            }
        };
        Fields(visit);
        if (!field.empty()) {
            engine::JsonSettingsReader::Fail(source, field,
                                             "must be 1 or more, not " + std::to_string(amount));
        }
    }

    template <class V>
    void Fields(V& v) {
        v(engine::Required("goldAmount"), goldAmount);
        v(engine::Required("hammerAmount"), hammerAmount);
        v(engine::Required("goldenHammerAmount"), goldenHammerAmount);
        v(engine::Required("gemAmount"), gemAmount);
        v(engine::Required("rvSkipAmount"), rvSkipAmount);
        v(engine::Required("blockPlacerAmount"), blockPlacerAmount);
        v(engine::Required("letterIndicatorAmount"), letterIndicatorAmount);
        v(engine::Required("freezeTimeAmount"), freezeTimeAmount);
        v(engine::Required("livesAmount"), livesAmount);
        v(engine::Required("infiniteLivesSeconds"), infiniteLivesSeconds);
    }
};

}  // namespace korvel::Plovets::DeveloperMenu
