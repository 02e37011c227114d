// How the race panel and its chips look (assets/Settings/FakeRacePanelSettings.json): the
// faces' message formats, how many placement rows and progress marks the running face has,
// each participant's avatar colour by icon index (0 the player, 1 to 12 the opponents) and
// each reward's chip (theme icon, colour and amount format).
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace korvel::Plovets::UI::FakeRace {

struct FakeRacePanelSettings {
    static constexpr const char* FileName = "FakeRacePanelSettings.json";
    // The player and the twelve opponents' icons.
    static constexpr std::size_t IconCount = 13;

    struct RewardRepresentation {
        std::string rewardName;
        std::string rewardFormat;
        bool isTime = false;
        bool isIconOnly = false;
        std::string icon;
        engine::Color color;

        template <class V>
        void Fields(V& v) {
            v("rewardName", rewardName);
            v("rewardFormat", rewardFormat);
            v("isTime", isTime);
            v("isIconOnly", isIconOnly);
            v("icon", icon);
            v("color", color);
        }
    };

    std::string notStartedMessageFormat;
    std::string onGoingMessageFormat;
    std::string successMessageFormat;
    int placementRowCount = 5;
    int progressMarkCount = 5;
    std::vector<engine::Color> participantColors;
    std::vector<RewardRepresentation> rewardRepresentations;

    // Reads and checks the file: a missing or ill-typed field, a row or mark count out of
    // range, fewer than 13 colours, or a reward without a name, a repeated name or an unknown
    // icon stops with a SettingsError naming the file and the field.
    static FakeRacePanelSettings Load(const std::filesystem::path& file,
                                      const std::map<std::string, std::string>& themeIcons);

    template <class V>
    void Fields(V& v) {
        v("notStartedMessageFormat", notStartedMessageFormat);
        v("onGoingMessageFormat", onGoingMessageFormat);
        v("successMessageFormat", successMessageFormat);
        v("placementRowCount", placementRowCount);
        v("progressMarkCount", progressMarkCount);
        v("participantColors", participantColors);
        v("rewardRepresentations", rewardRepresentations);
    }
};

}  // namespace korvel::Plovets::UI::FakeRace
