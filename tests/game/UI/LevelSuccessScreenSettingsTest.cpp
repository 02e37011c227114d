// The success screen's settings file: the shipped one reads, and a bad one stops the start
// naming the file and the field.
#include "game/UI/Screens/LevelSuccessScreenSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/serialization/JsonSettingsReader.h"
#include "tests/game/support/TempFolder.h"

namespace {

using korvel::Plovets::UI::Screens::LevelSuccessScreenSettings;

// Loads the shipped settings once untouched and then once per spoiled copy, where each copy
// differs from the real file by a single edit and has to make Load throw engine::SettingsError.
// Both tests take their starting point from Shipped(), so the broken cases stay close to what the
// game really reads.
std::filesystem::path Shipped() {
    return std::filesystem::path(PLOVETS_DEFAULT_ASSETS_DIR) / "Settings" /
           LevelSuccessScreenSettings::FileName;
}

TEST(LevelSuccessScreenSettingsTest, TheShippedFileReadsWithBurstsOnBothSides) {
    const auto settings = LevelSuccessScreenSettings::Load(Shipped());
    EXPECT_GT(settings.leftCelebrationBurst.count, 0);
    EXPECT_GT(settings.rightCelebrationBurst.count, 0);
    EXPECT_GE(settings.initialCurrencyEmergenceTime, 0.0f);
}

TEST(LevelSuccessScreenSettingsTest, ABadFileNamesItsField) {
    const struct {
        const char* field;
        std::function<void(nlohmann::json&)> edit;
    } cases[] = {
        {"hammerSpawnDelayTime", [](nlohmann::json& j) { j["hammerSpawnDelayTime"] = -1; }},
        {"initialCurrencyEmergenceTime",
         [](nlohmann::json& j) { j.erase("initialCurrencyEmergenceTime"); }},
        {"leftCelebrationBurst.count",
         [](nlohmann::json& j) { j["leftCelebrationBurst"]["count"] = -3; }},
        {"multiplierBurst.shape",
         [](nlohmann::json& j) { j["multiplierBurst"]["shape"] = "Star"; }},
        {"rightCelebrationBurst.colors",
         [](nlohmann::json& j) { j["rightCelebrationBurst"]["colors"] = "red"; }},
    };
    game_test::TempFolder folder;
    for (const auto& c : cases) {
        // Read again in each round, so the previous case's edit does not carry over and the error
        // comes from this edit.
        nlohmann::json json;
        std::ifstream(Shipped()) >> json;
        c.edit(json);
        const auto file = folder.Path() / LevelSuccessScreenSettings::FileName;
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // Load opens it. Opening also truncates, which lets the cases share one file name.
        std::ofstream(file) << json.dump(2);
        try {
            (void)LevelSuccessScreenSettings::Load(file);
            ADD_FAILURE() << c.field << " was accepted";
        } catch (const engine::SettingsError& error) {
            const std::string what = error.what();
            EXPECT_NE(what.find(LevelSuccessScreenSettings::FileName), std::string::npos) << what;
            // Nested fields are searched with their parent: "leftCelebrationBurst.count" has to
            // appear whole, a bare "count" would fail.
            EXPECT_NE(what.find(c.field), std::string::npos) << what;
        }
    }
}

}  // namespace
