// The race panel's settings file: the shipped one reads and covers every prize the shipped
// races give, and a bad one stops the start naming the file and the field.
#include "game/UI/FakeRace/FakeRacePanelSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "commons/fakeracesystem/FakeRaceSystemParameters.h"
#include "engine/serialization/JsonSettingsReader.h"
#include "game/UI/Theme/UiTheme.h"
#include "tests/game/support/TempFolder.h"

namespace {

using korvel::Plovets::UI::FakeRace::FakeRacePanelSettings;

// Tests the loader of the race panel's settings against the shipped assets and against copies
// broken one field at a time. Both tests hand it the theme's icons, so that icon names can be
// checked against them. The shipped file is only read: edits are made on parsed JSON and saved to
// a temporary folder.
std::filesystem::path Settings() { return std::filesystem::path(PLOVETS_DEFAULT_ASSETS_DIR) / "Settings"; }

// The icons are returned by value, so they outlive the temporary theme they are taken from.
std::map<std::string, std::string> ThemeIcons() {
    return korvel::Plovets::UI::UiTheme::Load(Settings() / "UiTheme.json").Icons;
}

TEST(FakeRacePanelSettingsTest, TheShippedFileShowsEveryPrizeOfTheShippedRaces) {
    const auto settings = FakeRacePanelSettings::Load(Settings() / FakeRacePanelSettings::FileName, ThemeIcons());
    // Extra colours would pass here, but the case below that erases one colour counts on the
    // shipped list having none to spare.
    EXPECT_GE(settings.participantColors.size(), FakeRacePanelSettings::IconCount);
    std::set<std::string> shown;
    for (const auto& reward : settings.rewardRepresentations)
        shown.insert(reward.rewardName);
    const auto races = engine::JsonSettingsReader::ReadFile<korvel::Commons::FakeRaceSystem::FakeRaceSystemParameters>(
        Settings() / "FakeRaceSystemParameters.json");
    // A miss is reported without stopping the loops, so one run names each reward that lacks a
    // chip.
    for (const auto& race : races->raceTemplates.templates)
        for (const auto& place : race.parameters.rewardData.participantRewards)
            for (const auto& reward : place.rewards)
                EXPECT_TRUE(shown.count(reward.rewardName) == 1) << reward.rewardName << " has no chip";
}

TEST(FakeRacePanelSettingsTest, ABadFileNamesItsField) {
    // Each case pairs an edit with the field path the error has to contain. List entries count
    // from zero, so [2] is the third.
    const struct {
        const char* field;
        std::function<void(nlohmann::json&)> edit;
    } cases[] = {
        {"placementRowCount", [](nlohmann::json& j) { j["placementRowCount"] = 0; }},
        {"progressMarkCount", [](nlohmann::json& j) { j["progressMarkCount"] = 40; }},
        {"participantColors", [](nlohmann::json& j) { j["participantColors"].erase(0); }},
        {"successMessageFormat", [](nlohmann::json& j) { j.erase("successMessageFormat"); }},
        {"rewardRepresentations[1].rewardName",
         [](nlohmann::json& j) { j["rewardRepresentations"][1]["rewardName"] = "coin"; }},
        {"rewardRepresentations[0].rewardName",
         [](nlohmann::json& j) { j["rewardRepresentations"][0]["rewardName"] = ""; }},
        {"rewardRepresentations[2].icon",
         [](nlohmann::json& j) { j["rewardRepresentations"][2]["icon"] = "rocket"; }},
        {"rewardRepresentations[0].isTime",
         [](nlohmann::json& j) { j["rewardRepresentations"][0]["isTime"] = "yes"; }},
    };
    game_test::TempFolder folder;
    const auto icons = ThemeIcons();
    for (const auto& c : cases) {
        // The shipped file is parsed afresh for each case, so one edit can't carry over into the
        // next and hide which field was refused.
        nlohmann::json json;
        std::ifstream(Settings() / FakeRacePanelSettings::FileName) >> json;
        c.edit(json);
        const auto file = folder.Path() / FakeRacePanelSettings::FileName;
        // The stream is a temporary that closes at the end of this statement, so the text is fully
        // written before Load opens the file.
        std::ofstream(file) << json.dump(2);
        try {
            (void)FakeRacePanelSettings::Load(file, icons);
            // Reached only when Load returns normally. The loop then goes on to the remaining
            // cases; an exception of an unrelated type would escape the catch and fail the test.
            ADD_FAILURE() << c.field << " was accepted";
        } catch (const engine::SettingsError& error) {
            const std::string what = error.what();
            EXPECT_NE(what.find(FakeRacePanelSettings::FileName), std::string::npos) << what;
            EXPECT_NE(what.find(c.field), std::string::npos) << what;
        }
    }
}

}  // namespace
