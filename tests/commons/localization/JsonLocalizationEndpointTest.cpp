// The language table: lookups, the missing resource, and bad resources.
#include <gtest/gtest.h>

#include <filesystem>

#include "commons/localization/JsonLocalizationEndpoint.h"
#include "engine/core/Application.h"
#include "engine/serialization/JsonFieldError.h"

namespace korvel::Commons::Localization {
namespace {

// Loads language tables from the shipped assets or from JSON text written in the test, then checks
// lookups and error messages. Initialize finds its resource through the assets path, while Load
// takes the text directly along with a resource name used in errors. Both fill the same endpoint,
// which each test gets anew.
class JsonLocalizationEndpointTest : public ::testing::Test {
protected:
    // The assets path is static and outlives the fixture, so it is put back even after a test
    // pointed it elsewhere.
    ~JsonLocalizationEndpointTest() override {
        engine::Application::SetAssetsPath(PLOVETS_DEFAULT_ASSETS_DIR);
    }
    JsonLocalizationEndpoint endpoint;
};

TEST_F(JsonLocalizationEndpointTest, TheShippedLanguageAnswersItsIds) {
    engine::Application::SetAssetsPath(PLOVETS_DEFAULT_ASSETS_DIR);
    endpoint.Initialize();
    EXPECT_EQ(endpoint.GetTranslationText("GAME_TITLE"), "Plovets");
    EXPECT_EQ(endpoint.GetTranslationText("LAUNCH_LOADING"), "Loading");
}

TEST_F(JsonLocalizationEndpointTest, EveryEntryIsAnsweredAndAnUnknownIdIsAnError) {
    // The ids are listed out of alphabetical order, so the lookup cannot depend on sorted input.
    endpoint.Load(R"({"entries": [{"id": "b", "text": "Bee"}, {"id": "a", "text": "Ay"}]})",
                  "Text/Languages/Test");
    EXPECT_EQ(endpoint.GetTranslationText("a"), "Ay");
    EXPECT_EQ(endpoint.GetTranslationText("b"), "Bee");
    EXPECT_THROW((void)endpoint.GetTranslationText("c"), std::out_of_range);
}

TEST_F(JsonLocalizationEndpointTest, WithoutTheResourceTheTableIsEmpty) {
    // The test does not create this folder.
    engine::Application::SetAssetsPath(
        (std::filesystem::temp_directory_path() / "plovets-no-assets").string());
    endpoint.Initialize();
    // A missing resource still counts as initialised; the lookup is what fails.
    EXPECT_TRUE(endpoint.IsInitialized());
    EXPECT_THROW((void)endpoint.GetTranslationText("GAME_TITLE"), std::out_of_range);
}

TEST_F(JsonLocalizationEndpointTest, BadResourcesNameTheResourceAndTheField) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Messages are matched as substrings, so a case may leave out the prefix. Indexes count from
    // zero: the repeated id sits in the second entry, hence entries[1].
    const Case cases[] = {
        {R"({"entries": [{"id": "a", "text": "1"}, {"id": "a", "text": "2"}]})",
         "[Localization] Lang: field 'entries[1].id' 'a' is listed more than once"},
        {R"({"entries": [{"id": 3, "text": "x"}]})", "Lang: field 'entries[0].id'"},
        {R"({"entries": )", "[Localization] Lang: not JSON"},
        {R"({"entries": [{"id": "a", "text": "1"}, {"id": "b"}]})",
         "[Localization] Lang: field 'entries[1].text' is missing"},
        {R"({"entries": [{"text": "1"}]})", "[Localization] Lang: field 'entries[0].id' is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            endpoint.Load(c.json, "Lang");
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const engine::JsonFieldError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
    // A resource without entries is an empty language.
    endpoint.Load("{}", "Lang");
    // Earlier cases loaded texts containing the id a on this same endpoint, so nothing of them may
    // remain.
    EXPECT_FALSE(endpoint.HasText("a"));
}

}  // namespace
}  // namespace korvel::Commons::Localization
