// Shop and purchase settings a hand edit could break stop the start, naming the file and the
// field, and write nothing over the player's save: among them the offers the theme's buy
// buttons name and the currency an item edit is priced in.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "commons/Persistence/CommonData.h"
#include "tests/game/support/GameRun.h"

namespace {

using korvel::Plovets::Init::GameScenes;

// Reads the run's store through a pointer, so a test has to assign run.store before calling this.
// The settings folder is the run's own, which is how an edit made by Spoil reaches
// GameScenes::Load.
GameScenes::Options OptionsFor(game_test::GameRun& run) {
    return game_test::OfflineOptions(*run.store, run.settings.Path());
}

// Edits a settings record in place: parse the file, let the callback change the JSON, write it
// back. It has to run before GameScenes::Load reads the folder. The temporary input stream closes
// at the end of the parse statement, so the file is no longer open for reading when it is
// truncated for writing.
void Spoil(game_test::GameRun& run, const char* file,
           const std::function<void(nlohmann::json&)>& spoil) {
    const auto path = run.settings.Path() / file;
    nlohmann::json record = nlohmann::json::parse(std::ifstream(path));
    spoil(record);
    std::ofstream(path) << record.dump();
}

// Offer 7 of the shipped shop is the golden hammer, priced in gems: a known kind that reads.
TEST(ShopSettingsStartTest, AnUnknownPriceKindOrOfferTypeStopsTheStartNamingTheField) {
    // Each expected text is looked for as a part of the message. Array positions in the messages
    // count from 0, the same as in the JSON, so spoiling j["offers"][7] must be reported as
    // offers[7].
    const struct {
        std::function<void(nlohmann::json&)> spoil;
        const char* expected;
    } cases[] = {
        {[](nlohmann::json& j) { j["offers"][7]["costArray"][0]["costType"] = "Diamond"; },
         "ShopSystemParameters.json: field 'offers[7].costArray[0].costType' names an unknown "
         "price kind 'Diamond'"},
        {[](nlohmann::json& j) { j["offers"][0]["type"] = "Gold_Crown"; },
         "ShopSystemParameters.json: field 'offers[0].type' names an unknown offer type"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        game_test::GameRun run;
        Spoil(run, "ShopSystemParameters.json", c.spoil);
        run.store = std::make_unique<korvel::Commons::Persistence>(run.folder.Path());
        try {
            (void)GameScenes::Load(OptionsFor(run));
            // A non-fatal failure: the case still goes on to the save-file check and the loop to
            // the next case.
            ADD_FAILURE() << "the start went on";
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos)
                << error.what();
        }
        // Nothing was saved in this folder beforehand, so the mere presence of the file would show
        // that the stopped start wrote one.
        EXPECT_FALSE(std::filesystem::exists(run.folder.Path() / "playerData.dat"));
    }
}

// Here GameScenes::Load is expected to return normally. The unknown product is reported later, by
// the startup object while the boot scene runs, so the test needs an engine and stepped frames
// where the previous one needs only a catch.
TEST(ShopSettingsStartTest, AStorePriceOfAProductThePurchasesDoNotKnowStopsTheStart) {
    game_test::GameRun run;
    Spoil(run, "ShopSystemParameters.json", [](nlohmann::json& j) {
        j["offers"][1]["costArray"][0]["optionalIapType"] = "coins_huge";
    });
    run.store = std::make_unique<korvel::Commons::Persistence>(run.folder.Path());
    run.engine = std::make_unique<engine::Engine>(
        run.platform,
        engine::EngineOptions{run.folder.Path().string(), PLOVETS_DEFAULT_ASSETS_DIR});
    GameScenes::Setup setup = GameScenes::Load(OptionsFor(run));
    // The scenes are registered before the first one is loaded by name. The setup stays alive
    // through the run because the wait below reads its startup object.
    GameScenes::Register(setup);
    run.engine->LoadFirstScene(GameScenes::BootScene);
    // The result of the wait is ignored; the assertion that follows tells a reported failure from
    // a wait that ran out.
    run.RunUntil([&] { return setup.startup->Failed(); }, 120);
    ASSERT_TRUE(setup.startup->Failed());
    EXPECT_NE(setup.startup->Reason().find(
                  "ShopSystemParameters.json: field 'offers[1].costArray[0].optionalIapType' "
                  "names product 'coins_huge', which IAPSystemParameters.json does not configure"),
              std::string::npos)
        << setup.startup->Reason();
    // Quitting comes before the file check, so a save written on the way out would be noticed too.
    run.Quit();
    EXPECT_FALSE(std::filesystem::exists(run.folder.Path() / "playerData.dat"));
}

// Binary mode keeps line-ending translation out of the comparison. A file that cannot be opened
// gives an empty string, so callers must rule out empty before they compare two results.
std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The golden-hammer button buys the theme's golden-hammer offer and flies golden hammers; the
// no-internet blocker's button buys its no-ads offer and lifts the blocker; a short edit opens
// the golden-hammer offer.
TEST(ShopSettingsStartTest, AnOfferOrPriceTheBuyButtonsCannotSellStopsTheStartAndKeepsTheSave) {
    {
        // The control case: unedited settings must load, otherwise the failures below would not be
        // down to the edits.
        game_test::GameRun run;
        run.store = std::make_unique<korvel::Commons::Persistence>(run.folder.Path());
        EXPECT_NO_THROW((void)GameScenes::Load(OptionsFor(run))) << "the shipped settings start";
    }
    // Field and problem are kept apart because the whole message is rebuilt from them below and
    // compared for equality, not searched for a part.
    const struct {
        const char* file;
        std::function<void(nlohmann::json&)> spoil;
        const char* field;
        const char* problem;
    } cases[] = {
        {"UiTheme.json",
         [](nlohmann::json& j) { j["Offers"]["GoldenHammerShopOfferId"] = "hammer_crate"; },
         "Offers.GoldenHammerShopOfferId",
         "names no offer of ShopSystemParameters.json: 'hammer_crate'"},
        {"UiTheme.json",
         [](nlohmann::json& j) { j["Offers"]["NoInternetNoAdsShopOfferId"] = "ads_off"; },
         "Offers.NoInternetNoAdsShopOfferId",
         "names no offer of ShopSystemParameters.json: 'ads_off'"},
        {"UiTheme.json",
         [](nlohmann::json& j) { j["Offers"]["GoldenHammerShopOfferId"] = "coins_small"; },
         "Offers.GoldenHammerShopOfferId",
         "names 'coins_small', which is a 'Coin' offer, not a 'Golden_Hammer' one"},
        {"UiTheme.json",
         [](nlohmann::json& j) { j["Offers"]["NoInternetNoAdsShopOfferId"] = "golden_hammer"; },
         "Offers.NoInternetNoAdsShopOfferId",
         "names 'golden_hammer', which is a 'Golden_Hammer' offer, not a 'NoAds' one"},
        {"BookstoreParameters.json",
         [](nlohmann::json& j) { j["EditCost"]["currencyId"] = "gem"; }, "EditCost.currencyId",
         "must be 'goldenhammer', the currency the golden-hammer offer sells, not 'gem'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.problem);
        game_test::GameRun run;
        {
            // An earlier run's save with level index 7. The inner scope destroys this store before
            // the next one opens the same folder.
            korvel::Commons::Persistence earlier(run.folder.Path());
            earlier.SetData<std::int32_t>(korvel::Commons::CommonData::LevelIndex, 7);
            earlier.Save();
        }
        const auto saveFile = run.folder.Path() / "playerData.dat";
        const std::string saved = Bytes(saveFile);
        // Without this check, a save that was never written would compare equal to itself as two
        // empty strings.
        ASSERT_FALSE(saved.empty());
        Spoil(run, c.file, c.spoil);
        run.store = std::make_unique<korvel::Commons::Persistence>(run.folder.Path());
        try {
            (void)GameScenes::Load(OptionsFor(run));
            ADD_FAILURE() << "the start went on";
        } catch (const engine::SettingsError& error) {
            // For the currency case the message must read "[Settings] ", the path of
            // BookstoreParameters.json, ": field 'EditCost.currencyId' " and then the problem
            // text. An exception of another type is not caught here and fails the test.
            EXPECT_EQ(std::string(error.what()), "[Settings] " +
                                                     (run.settings.Path() / c.file).string() +
                                                     ": field '" + c.field + "' " + c.problem);
        }
        run.Quit();
        EXPECT_EQ(Bytes(saveFile), saved);
    }
}

}  // namespace
