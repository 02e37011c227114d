// The bookstore's roaming characters as shipped, and bad character data
// refused naming the file and the field; the game's start reads the file
// with the meta settings, so a bad one stops the start the same way.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "engine/serialization/JsonSettingsReader.h"
#include "game/Metagame/Blueprint/BookstoreGlobalSettings.h"
#include "game/Metagame/Blueprint/BookstoreLayoutLoader.h"
#include "game/Metagame/Blueprint/MetaSystemSettingsFile.h"
#include "game/Metagame/Roaming/RoamingCharactersLoader.h"
#include "tests/game/support/TempFolder.h"

namespace korvel::Plovets::Metagame::Roaming {
namespace {

const std::filesystem::path kSettings = std::filesystem::path(PLOVETS_DEFAULT_ASSETS_DIR) / "Settings";

std::shared_ptr<const Blueprint::BookstoreLayout> Layout() {
    return Blueprint::BookstoreLayoutLoader::ReadFile(kSettings / "BookstoreLayout.json");
}

// The characters are read against the shipped layout, so this test fails if either file changes in
// a way that no longer fits the other.
TEST(RoamingCharactersLoaderTest, TheShippedCharactersWalkOpenableSectionsOfTheLayout) {
    const auto characters = RoamingCharactersLoader::ReadFile(kSettings / "BookstoreCharacters.json", *Layout());
    ASSERT_GE(characters->characters.size(), 3U);
    // Gathers the section of each character, so that the last check can ask for someone in
    // Section_1 whatever the order in the file.
    std::set<std::string> sections;
    for (const auto& character : characters->characters) {
        SCOPED_TRACE(character.name);
        sections.insert(character.section);
        EXPECT_FALSE(character.paths.empty());
        for (const auto& path : character.paths) {
            EXPECT_FALSE(path.checkpoints.empty()) << "every path has somewhere to stop";
        }
    }
    EXPECT_TRUE(sections.contains("Section_1")) << "someone in the first room";
}

// Each case damages one field of the shipped document and expects the loader to name that field.
// The indices rely on the shipped file: at least three characters, the first of them with two
// parts and a first path with two checkpoints.
TEST(RoamingCharactersLoaderTest, BadCharacterDataIsRefusedNamingTheField) {
    struct Case {
        // The path as the error must spell it, with list positions counted from zero.
        const char* field;
        std::function<void(nlohmann::json&)> edit;
    };
    // A repeated name is reported on the later character, index 1, rather than on the first
    // holder. Other rows cover numbers out of range, emptied lists, a heading tilted about x, a
    // number where a text belongs, and a missing field, which is named the same way as a wrong
    // one.
    const std::vector<Case> cases{
        {"characters[1].name", [](auto& d) { d["characters"][1]["name"] = d["characters"][0]["name"]; }},
        {"characters[0].section", [](auto& d) { d["characters"][0]["section"] = "Attic"; }},
        {"characters[0].movementSpeed", [](auto& d) { d["characters"][0]["movementSpeed"] = 0; }},
        {"characters[0].rotationSpeed", [](auto& d) { d["characters"][0]["rotationSpeed"] = -1; }},
        {"characters[0].stepHeight", [](auto& d) { d["characters"][0]["stepHeight"] = -0.1; }},
        {"characters[0].parts", [](auto& d) { d["characters"][0]["parts"] = nlohmann::json::array(); }},
        {"characters[0].parts[1].size", [](auto& d) { d["characters"][0]["parts"][1]["size"]["y"] = 0; }},
        {"characters[0].paths", [](auto& d) { d["characters"][0]["paths"] = nlohmann::json::array(); }},
        {"characters[0].paths[0].points",
         [](auto& d) { d["characters"][0]["paths"][0]["points"].erase(0); }},
        {"characters[0].paths[0].checkpoints[0].length",
         [](auto& d) { d["characters"][0]["paths"][0]["checkpoints"][0]["length"] = -1; }},
        {"characters[0].paths[0].checkpoints[1].length",
         [](auto& d) { d["characters"][0]["paths"][0]["checkpoints"][1]["length"] = 0.1; }},
        {"characters[0].paths[0].checkpoints[0].waitDuration",
         [](auto& d) { d["characters"][0]["paths"][0]["checkpoints"][0]["waitDuration"] = -2; }},
        {"characters[0].paths[0].checkpoints[0].targetRotation",
         [](auto& d) { d["characters"][0]["paths"][0]["checkpoints"][0]["targetRotation"]["x"] = 30; }},
        {"characters[0].paths[0].checkpoints[0].animationName",
         [](auto& d) { d["characters"][0]["paths"][0]["checkpoints"][0]["animationName"] = 7; }},
        {"characters[2].movementSpeed", [](auto& d) { d["characters"][2].erase("movementSpeed"); }},
    };
    // Layout and document are read once; each case then edits its own copy, so the damage of one
    // row does not add to that of the next.
    const auto layout = Layout();
    const auto shipped = engine::JsonSettingsReader::ParseFile(kSettings / "BookstoreCharacters.json");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        auto document = shipped;
        c.edit(document);
        // A read that returns normally is recorded as a failure without ending the test, so the
        // remaining rows still run. An exception of another type is not caught here and ends the
        // test.
        try {
            (void)RoamingCharactersLoader::Read(document, "edited.json", *layout);
            ADD_FAILURE() << "refused";
        } catch (const engine::SettingsError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("edited.json"), std::string::npos) << message;
            // The quotes make the match exact. Without them 'characters[0].paths' would also be
            // found in a message about 'characters[0].paths[0].points'.
            EXPECT_NE(message.find(std::string("'") + c.field + "'"), std::string::npos) << message;
        }
    }
}

// The settings are read twice from a temporary folder: once as shipped, to see that the characters
// come along with the plugin settings, and once with a characters path that leads out of the
// folder.
TEST(RoamingCharactersLoaderTest, TheMetaSettingsReadTheCharactersFileAndRefuseAPathElsewhere) {
    game_test::TempFolder dir;
    for (const char* name : {"MetaSystemSettings.json", "BookstoreLayout.json", "BookstoreCharacters.json"}) {
        // The three files are copied side by side because the settings file refers to the others,
        // and because the test rewrites one of them and must leave the shipped one alone.
        std::filesystem::copy_file(kSettings / name, dir.Path() / name);
    }
    const auto settings = Blueprint::MetaSystemSettingsFile::Read(dir.Path() / "MetaSystemSettings.json");
    const auto plugin =
        std::dynamic_pointer_cast<Blueprint::BookstoreGlobalSettings>(settings->pluginGlobalSettings);
    // The cast gives null when the plugin settings are of another type, so this stops the test
    // before the pointer is used.
    ASSERT_NE(plugin, nullptr);
    ASSERT_NE(plugin->Characters, nullptr);
    EXPECT_GE(plugin->Characters->characters.size(), 3U);

    auto meta = engine::JsonSettingsReader::ParseFile(dir.Path() / "MetaSystemSettings.json");
    meta["PluginGlobalSettings"]["CharactersFile"] = "../BookstoreCharacters.json";
    // The stream is a temporary, closed at the end of this statement, so the whole text is on disk
    // before the file is read again.
    std::ofstream(dir.Path() / "MetaSystemSettings.json") << meta.dump(2);
    try {
        (void)Blueprint::MetaSystemSettingsFile::Read(dir.Path() / "MetaSystemSettings.json");
        FAIL() << "a path out of the settings folder is refused";
    } catch (const engine::SettingsError& error) {
        EXPECT_NE(std::string(error.what()).find("PluginGlobalSettings.CharactersFile"), std::string::npos)
            << error.what();
    }
}

}  // namespace
}  // namespace korvel::Plovets::Metagame::Roaming
