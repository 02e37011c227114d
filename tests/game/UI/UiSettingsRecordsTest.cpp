// The shipped UI settings and theme, and the errors of bad ones.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/serialization/JsonSettingsReader.h"
#include "game/UI/Templates/UiTemplates.h"
#include "game/UI/UIElementNames.h"
#include "game/UI/UiSettingsLoader.h"

namespace korvel::Plovets::UI {
namespace {

namespace fs = std::filesystem;
namespace Names = UIElementNames;

// Checks the shipped UI settings and theme by loading them through the game's own loaders, then
// checks that damaged copies are refused. The refusal tests parse the shipped JSON, apply one
// change per case to a fresh copy, write that copy to a temporary folder and compare the start of
// the thrown SettingsError with the expected file, field and problem. The cases address entries by
// position, so they depend on the order of the shipped lists. The title test at the end reads no
// file.
fs::path Shipped(const char* file) {
    return fs::path(PLOVETS_DEFAULT_ASSETS_DIR) / "Settings" / file;
}

// Builds a new template table over the shipped theme on each call. A shipped theme that fails to
// load therefore also fails the UI settings tests, with an error that names UiTheme.json instead
// of the settings file under test.
std::shared_ptr<Templates::UiTemplates> Table() {
    return std::make_shared<Templates::UiTemplates>(
        std::make_shared<UiTheme>(UiTheme::Load(Shipped("UiTheme.json"))), nullptr);
}

// Compares in both directions: each id listed here must be in the settings, and the final size
// check catches an element that neither list names. A new element in UiSettings.json has to be
// added to exactly one of the two lists.
TEST(UiSettingsRecordsTest, EveryElementIdHasATemplateAndOverlayUsersSitOnOverlayLayers) {
    const auto settings = UiSettingsLoader::Load(Shipped("UiSettings.json"), Table());
    std::map<std::string, const korvel::Commons::Sorbel::UiElementTemplate*> byId;
    // Kept in a local because byId stores pointers into this collection; they are valid only while
    // it lives and is not changed.
    const auto elements = settings.GetElements();
    for (const auto& element : elements) {
        // A repeated id would replace the earlier pointer and leave the map smaller than the
        // element list. The loader refuses such files, which the duplicate cases of the next test
        // check.
        byId[element.Id()] = &element;
        EXPECT_TRUE(element.Build) << element.Id();
    }
    // Layers are looked up by id because an element refers to its layer by that id in
    // DefaultLayer.
    std::set<std::string> overlayLayers;
    for (const auto& layer : settings.SetupParameters.UiLayers) {
        if (layer.HasOverlay()) {
            overlayLayers.insert(layer.id);
        }
    }
    // These ids only have to be present. Their layers are not checked, so one of them may sit on a
    // layer with or without an overlay.
    const std::vector<std::string> ids = {Names::LaunchScreen,
                                          Names::OfferScreen,
                                          Names::LevelScreen,
                                          Names::LevelSuccessScreen,
                                          Names::LevelLoadingScreen,
                                          Names::LevelFailureScreen,
                                          Names::HomeScreen,
                                          Names::BoosterScreen,
                                          Names::BannerBackgroundScreen,
                                          Names::AdOverlayScreen,
                                          Names::NavigationBarPanelName,
                                          Names::TopIndicatorsPanel,
                                          Names::RightSideMenuPanel,
                                          Names::LeftSideMenuPanel,
                                          Names::ShopPanel,
                                          Names::BookQuestsPanel,
                                          Names::BookQuestsSuccessPanel,
                                          Names::DailyLevelsPanel,
                                          Names::DailyLevelSuccessPanel,
                                          Names::DailyLevelFailurePanel,
                                          Names::EventsPanel,
                                          Names::ObjectSelectionPanel,
                                          Names::PoolableUIDisplayPanel,
                                          Names::EditModeSelectionOverlay,
                                          Names::RVSkipFeedbackDisplayPanel,
                                          Names::InputBlockerPanel,
                                          Names::ShopPurchaseCompletedPopup,
                                          Names::HouseAdScreen,
                                          Names::StoreDialog,
                                          Names::HouseBannerStrip,
                                          Names::HouseMrecStrip,
                                          Names::PlaneModeBlocker,
                                          "FtueScreen"};
    // The ids whose property uses the overlay (the character dialog's is set per dialog).
    const std::vector<std::string> overlayUsers = {
        Names::NoAdsOfferPopup,
        Names::IdleCoinGeneratorPanel,
        Names::SettingsPanel,
        Names::ConsentDialog,
        Names::GoldOfferPopup,
        Names::SkipLevelPopup,
        Names::TasksPanel,
        Names::SectionCompletePanel,
        Names::ExtraTimeOfferPopup,
        Names::LifeLossWarningPopup,
        Names::LivesPopup,
        Names::EditModeUnlocksAtNthSectionCompletionDialog,
        Names::GoldenHammerOfferPopup,
        Names::LevelPausePanel,
        Names::CoinOfferPopup,
        Names::MrecBackgroundPanel,
        "PiggyBankPanel",
        "FakeRacePanel",
        "CharacterDialogPanel"};
    // Nothing is dereferenced here, so a non-fatal check is enough and one run reports all the
    // missing ids.
    for (const auto& id : ids) {
        EXPECT_EQ(byId.count(id), 1u) << id;
    }
    for (const auto& id : overlayUsers) {
        // Must be fatal: for a missing id, byId[id] in the next check would insert a null pointer
        // and then dereference it.
        ASSERT_EQ(byId.count(id), 1u) << id;
        EXPECT_EQ(overlayLayers.count(byId[id]->DefaultLayer), 1u) << id;
    }
    // With 33 plain ids and 19 overlay users the map must hold 52 entries. An id put in both
    // lists, or twice in one, raises the expected sum and fails here although each lookup above
    // passes.
    EXPECT_EQ(byId.size(), ids.size() + overlayUsers.size());
    EXPECT_TRUE(byId[Names::LaunchScreen]->WillBePrewarmed);
}

// One way to damage a shipped file and the error it must cause. The initialisers are positional,
// so the member order matters. The field is the path the loader reports, with indexes from zero: a
// change to j["Elements"][5]["Name"] is expected as Elements[5].Name.
struct BadCase {
    const char* what;
    std::function<void(nlohmann::json&)> change;
    const char* field;
    const char* problem;  // the start of the problem's words
};

// Writes each changed copy of shipped to file and expects load to refuse it
// with "[Settings] FILE: field 'FIELD' PROBLEM...".
template <std::size_t N, class Load>
void ExpectEachRefused(const fs::path& file, const nlohmann::json& shipped,
                       const BadCase (&cases)[N], Load load) {
    // The cases run in order over the same file, each one overwriting what the case before it
    // wrote.
    for (const BadCase& c : cases) {
        // Adds the case's label to any failure reported until the end of this iteration; without
        // it, failures from the shared loop would be hard to tell apart.
        SCOPED_TRACE(c.what);
        // A fresh copy keeps each file wrong in one way only. If changes piled up, a later case
        // could be refused for an earlier case's fault.
        nlohmann::json bad = shipped;
        c.change(bad);
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before load opens the file.
        std::ofstream(file) << bad.dump(2);
        try {
            load(file);
            // Reached only when load returned without throwing. The failure is not fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const engine::SettingsError& error) {
            // For the unknown template case this gives "[Settings] FILE: field
            // 'Elements[1].Template' 'Fancy' is not a template of the game", with FILE being the
            // full temporary path.
            const std::string expected =
                "[Settings] " + file.string() + ": field '" + c.field + "' " + c.problem;
            // Searching backwards from position 0 can match only at the start, so the result is 0
            // for a matching prefix and npos otherwise. Words after the prefix are free to differ.
            EXPECT_EQ(std::string(error.what()).rfind(expected, 0), 0u) << error.what();
        }
    }
}

TEST(UiSettingsRecordsTest, ABadUiSettingsFileNamesTheFileAndTheField) {
    // The folder's name differs from the one in the theme test, so neither test removes the
    // other's files when both run at once.
    const fs::path folder = fs::temp_directory_path() / "plovets-ui-settings-test";
    fs::create_directories(folder);
    const fs::path file = folder / "UiSettings.json";
    // Throws when the shipped file is absent or is not valid JSON, which ends the test before a
    // case runs.
    nlohmann::json shipped = nlohmann::json::parse(std::ifstream(Shipped("UiSettings.json")));
    // A duplicate is reported at its later occurrence: Elements[5] takes the name of an element
    // listed before it, so the error names index 5 and not the first holder.
    const BadCase cases[] = {
        {"duplicate layer",
         [](nlohmann::json& j) { j["SetupParameters"]["UiLayers"][3]["id"] = "Screens"; },
         "SetupParameters.UiLayers[3].id", "'Screens' is listed more than once"},
        {"duplicate element", [](nlohmann::json& j) { j["Elements"][5]["Name"] = "LaunchScreen"; },
         "Elements[5].Name", "'LaunchScreen' is listed more than once"},
        {"duplicate through an extension",
         [](nlohmann::json& j) {
             // Repeats the third shipped element in an extension. The null entry in front must be
             // accepted yet still counted, which is why the error is expected at extensions[1] and
             // not extensions[0].
             j["extensions"] = nlohmann::json::array(
                 {nullptr, {{"Elements", nlohmann::json::array({j["Elements"][2]})}}});
         },
         "extensions[1].Elements[0].Name", "'LevelScreen' is listed more than once"},
        {"unknown template", [](nlohmann::json& j) { j["Elements"][1]["Template"] = "Fancy"; },
         "Elements[1].Template", "'Fancy' is not a template of the game"},
        {"unknown layer", [](nlohmann::json& j) { j["Elements"][1]["DefaultLayer"] = "Attic"; },
         "Elements[1].DefaultLayer", "'Attic' is not a layer of UiLayers"},
        {"unknown overlay",
         [](nlohmann::json& j) { j["SetupParameters"]["UiLayers"][0]["overlayPrefab"] = "Fog"; },
         "SetupParameters.UiLayers[0].overlayPrefab", "'Fog' is not an overlay of the game"},
        {"missing field", [](nlohmann::json& j) { j["Elements"][0].erase("WillBePrewarmed"); },
         "Elements[0].WillBePrewarmed", "is missing"},
    };
    // Only the exception matters, so the loaded settings are discarded.
    ExpectEachRefused(file, shipped, cases,
                      [](const fs::path& f) { (void)UiSettingsLoader::Load(f, Table()); });
    fs::remove_all(folder);
}

// Checks the good theme first, because the refusal cases below mean something only if the
// unchanged file loads.
TEST(UiSettingsRecordsTest, TheThemeNamesEveryIconAndABadOneIsRefused) {
    const UiTheme theme = UiTheme::Load(Shipped("UiTheme.json"));
    for (const auto& icon : UiTheme::RequiredIcons()) {
        EXPECT_FALSE(theme.Icon(icon).empty()) << icon;
    }
    // The theme stores a glyph as a hex code point and returns it as UTF-8: E263 splits into the
    // bits 1110, 001001 and 100011, giving the bytes EE, 89 and A3.
    EXPECT_EQ(theme.Icon("coin"), "\xEE\x89\xA3");  // U+E263
    EXPECT_EQ(theme.Icon("no-such-icon"), "");

    const fs::path folder = fs::temp_directory_path() / "plovets-ui-theme-test";
    fs::create_directories(folder);
    const fs::path file = folder / "UiTheme.json";
    nlohmann::json shipped = nlohmann::json::parse(std::ifstream(Shipped("UiTheme.json")));
    // The values probe the edges of each rule: 0 where a value must be above 0 or at least 1, a
    // negative where 0 is still allowed, and 7 for a kind limited to 1 to 4. The two upside-down
    // ranges change only the maximum, so they need the shipped minimums to stay above 0.1 and
    // 0.01.
    const BadCase cases[] = {
        {"missing icon", [](nlohmann::json& j) { j["Icons"].erase("heart"); }, "Icons.heart",
         "is missing (every screen icon needs a glyph)"},
        {"bad glyph", [](nlohmann::json& j) { j["Icons"]["coin"] = "zz"; }, "Icons.coin",
         "must be a hex code point such as \"e263\""},
        {"bad colour", [](nlohmann::json& j) { j["Palette"]["Text"] = "pink"; }, "Palette.Text",
         ""},
        {"still bar", [](nlohmann::json& j) { j["Motion"]["LaunchBarStepSeconds"] = 0; },
         "Motion.LaunchBarStepSeconds", "must be above 0"},
        {"unknown booster", [](nlohmann::json& j) { j["BoosterButtons"][1]["Type"] = 7; },
         "BoosterButtons[1].Type", "must be a booster kind from 1 to 4"},
        {"booster without icon",
         [](nlohmann::json& j) { j["BoosterButtons"][0]["Icon"] = "rocket"; },
         "BoosterButtons[0].Icon", "names no icon of \"Icons\""},
        {"booster before level 1",
         [](nlohmann::json& j) { j["BoosterButtons"][2]["LevelNumberToActivate"] = 0; },
         "BoosterButtons[2].LevelNumberToActivate", "must be 1 or more"},
        {"gold coin worth nothing", [](nlohmann::json& j) { j["Offers"]["GoldCoinsPerIcon"] = 0; },
         "Offers.GoldCoinsPerIcon", "must be 1 or more"},
        {"skip token never used",
         [](nlohmann::json& j) { j["Offers"]["SkipTokenAnimationSeconds"] = 0; },
         "Offers.SkipTokenAnimationSeconds", "must be above 0"},
        {"hammer worth nothing", [](nlohmann::json& j) { j["Offers"]["GoldenHammersPerIcon"] = 0; },
         "Offers.GoldenHammersPerIcon", "must be 1 or more"},
        {"hammer offer selling nothing",
         [](nlohmann::json& j) { j["Offers"]["GoldenHammerShopOfferId"] = ""; },
         "Offers.GoldenHammerShopOfferId", "must name a shop offer"},
        {"no-internet blocker selling nothing",
         [](nlohmann::json& j) { j["Offers"]["NoInternetNoAdsShopOfferId"] = ""; },
         "Offers.NoInternetNoAdsShopOfferId", "must name a shop offer"},
        {"no-ads refusal before its offer",
         [](nlohmann::json& j) { j["Offers"]["NoAdsNoThanksButtonDelaySeconds"] = -1; },
         "Offers.NoAdsNoThanksButtonDelaySeconds", "must not be negative"},
        {"wheel that scrolls nothing", [](nlohmann::json& j) { j["Shop"]["ListWheelStep"] = 0; },
         "Shop.ListWheelStep", "must be above 0"},
        {"sparkle that never ends",
         [](nlohmann::json& j) { j["Shop"]["SparkleIntervalSeconds"] = 0; },
         "Shop.SparkleIntervalSeconds", "must be above 0"},
        {"sparkle of an unknown shape",
         [](nlohmann::json& j) { j["Shop"]["Sparkle"]["shape"] = "Star"; },
         "Shop.Sparkle.shape", "must be \"Circle\", \"Rect\" or \"RoundedRect\""},
        {"no paper", [](nlohmann::json& j) { j["Palette"].erase("Paper"); }, "Palette.Paper", ""},
        {"no burst timings", [](nlohmann::json& j) { j.erase("RewardBursts"); }, "RewardBursts",
         ""},
        {"burst of no icon", [](nlohmann::json& j) { j["RewardBursts"]["IconsToMove"] = 0; },
         "RewardBursts.IconsToMove", "must be 1 or more"},
        {"burst waiting back in time",
         [](nlohmann::json& j) { j["RewardBursts"]["MinDelayBeforeMovement"] = -0.1; },
         "RewardBursts.MinDelayBeforeMovement", "must not be negative"},
        {"flight of no length", [](nlohmann::json& j) { j["RewardBursts"]["MinMoveDuration"] = 0; },
         "RewardBursts.MinMoveDuration", "must be above 0"},
        {"flight range upside down",
         [](nlohmann::json& j) { j["RewardBursts"]["MaxMoveDuration"] = 0.1; },
         "RewardBursts.MaxMoveDuration", "must not be below MinMoveDuration"},
        {"gap range upside down",
         [](nlohmann::json& j) { j["RewardBursts"]["MaxDelayForNextMovement"] = 0.01; },
         "RewardBursts.MaxDelayForNextMovement", "must not be below MinDelayForNextMovement"},
    };
    ExpectEachRefused(file, shipped, cases, [](const fs::path& f) { (void)UiTheme::Load(f); });
    // A font file that is not there is no error: its face falls back to DejaVu.
    nlohmann::json missingFont = shipped;
    // Starts from the unchanged shipped theme, so the absent font is the only difference and a
    // throw could come from nothing else.
    missingFont["Fonts"]["Display"]["Regular"] = "/nonexistent/Display.ttf";
    std::ofstream(file) << missingFont.dump(2);
    EXPECT_NO_THROW((void)UiTheme::Load(file));
    fs::remove_all(folder);
}

// A title drops one closing "Panel" or "Screen" and puts a space between the remaining words.
TEST(UiSettingsRecordsTest, PlaceholderTitlesReadAsWords) {
    EXPECT_EQ(Templates::UiTemplates::TitleOf("SettingsPanel"), "Settings");
    // A run of capitals stays together, except that its last letter starts the next word: "RVSkip"
    // becomes "RV Skip", not "R V Skip".
    EXPECT_EQ(Templates::UiTemplates::TitleOf("RVSkipFeedbackDisplayPanel"),
              "RV Skip Feedback Display");
    EXPECT_EQ(Templates::UiTemplates::TitleOf("LevelFailureScreen"), "Level Failure");
    // Only the last suffix goes, so "Dialog" stays once "Panel" is removed.
    EXPECT_EQ(Templates::UiTemplates::TitleOf("CharacterDialogPanel"), "Character Dialog");
    // A name that is nothing but the suffix is kept whole, as removing it would leave no title.
    EXPECT_EQ(Templates::UiTemplates::TitleOf("Panel"), "Panel");
}

}  // namespace
}  // namespace korvel::Plovets::UI
