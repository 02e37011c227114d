// The wallet in the game's save store: its record under its key, read back by a later run,
// an old save without it, and in the running game coins that outlive a kill and a restart;
// a booster settings record naming a currency the wallet lacks stops the start.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "commons/Persistence/CommonData.h"
#include "commons/Persistence/Persistence.h"
#include "commons/multiplecurrencysystem/MultipleCurrencySystem.h"
#include "engine/core/Engine.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/ui/UiModule.h"
#include "game/CoreGameplay/PersistenceData.h"
#include "game/CoreGameplay/Systems/LevelManagers/LevelManager.h"
#include "game/Init/GameSystems.h"
#include "game/Monetization/MonetizationFeature.h"
#include "game/Monetization/MultipleCurrencyPersistenceProvider.h"
#include "tests/game/support/GameRun.h"

namespace {

using korvel::Commons::Persistence;
using korvel::Commons::MultipleCurrencySystem::Currency;
using korvel::Commons::MultipleCurrencySystem::ExtendedCurrencySystemPersistence;
using korvel::Commons::MultipleCurrencySystem::MultipleCurrencySystem;
using korvel::Commons::MultipleCurrencySystem::MultipleCurrencySystemParameters;
using korvel::Plovets::CoreGameplay::PersistenceData;
using korvel::Plovets::Monetization::MultipleCurrencyPersistenceProvider;

// Two currencies with different starting amounts, coin 25 and gem 3, so a mixed-up or reset
// balance can be told from the right one.
std::shared_ptr<MultipleCurrencySystemParameters> CoinAndGem() {
    auto settings = std::make_shared<MultipleCurrencySystemParameters>();
    for (auto [id, start] : {std::pair{"coin", 25}, std::pair{"gem", 3}}) {
        Currency currency;
        currency.currencyId = id;
        currency.startingCurrencyAmount = start;
        settings->currencies.push_back(currency);
    }
    return settings;
}

// Each call builds a new wallet over the given store, which is how the tests play a later run. The
// callers declare the store before the wallet, so the wallet is destroyed first.
std::shared_ptr<MultipleCurrencySystem> WalletOver(Persistence& store) {
    return MultipleCurrencySystem::Create(CoinAndGem(),
                                          std::make_shared<MultipleCurrencyPersistenceProvider>(store));
}

// Opens a second store on the folder, so it sees what is on disk and not what a live wallet or
// store holds in memory. The result -1 means either no wallet record or no such currency, which
// keeps both apart from a real balance of 0. The id is compared exactly, so "COIN" would not find
// "coin".
int SavedAmount(const std::filesystem::path& folder, const std::string& id) {
    Persistence reopened(folder);
    auto record = reopened.GetData<ExtendedCurrencySystemPersistence>(
        PersistenceData::MultipleCurrencySystemPackagePersistence, nullptr);
    if (!record)
        return -1;
    for (const auto& balance : record->CurrencyPersistenceList) {
        if (balance.CurrencyId == id)
            return balance.CurrencyAmount;
    }
    return -1;
}

// The coin goes 25 + 100 + 5 = 130 and the gem 3 - 1 = 2. The gem change is never saved on its
// own, so the last check shows that a later save writes the whole wallet and not just the currency
// that changed.
TEST(WalletSaveTest, BalancesRoundTripThroughTheSaveFile) {
    game_test::TempFolder folder;
    {
        // An old save: progress, but no wallet record yet.
        Persistence store(folder.Path());
        // The level index shares the file with the wallet; reading 7 back at the end shows that
        // the wallet's writes leave other keys alone.
        store.SetData<std::int32_t>(korvel::Commons::CommonData::LevelIndex, 7);
        store.Save();
    }
    {
        Persistence store(folder.Path());
        auto wallet = WalletOver(store);
        EXPECT_EQ(wallet->GetCurrencyBalance("coin"), 25) << "the settings' starting amount";
        EXPECT_EQ(SavedAmount(folder.Path(), "coin"), 25) << "written at creation";
        // The last argument asks for a write to disk. The gem removal below passes false, so it
        // stays in memory for now.
        wallet->AddCurrency("coin", 100, true);
        wallet->RemoveCurrency("gem", 1, false);
        EXPECT_EQ(SavedAmount(folder.Path(), "gem"), 3) << "not written unless asked";
        // No engine steps frames in this test, so the store's per-frame mark is cleared by hand
        // before the next saving change.
        store.ResetHasUsedTheFrame();
        // The id is matched without regard to case: "COIN" adds to the coin balance, 125 + 5. The
        // write it asks for also carries the pending gem balance of 2.
        wallet->AddCurrency("COIN", 5, true);
    }
    Persistence store(folder.Path());
    EXPECT_EQ(store.GetData<std::int32_t>(korvel::Commons::CommonData::LevelIndex, 0), 7);
    // This wallet gets the same settings with 25 and 3 again, so 130 and 2 can only come from the
    // saved record. Starting amounts apply when there is no record.
    auto wallet = WalletOver(store);
    EXPECT_EQ(wallet->GetCurrencyBalance("coin"), 130);
    EXPECT_EQ(wallet->GetCurrencyBalance("gem"), 2) << "the unsaved change went with the next write";
}

TEST(WalletSaveTest, ANullUnderTheWalletKeyStartsAfresh) {
    game_test::TempFolder folder;
    Persistence store(folder.Path());
    // Puts the key in the store with a null record behind it, which differs from a save that lacks
    // the key. Creating the wallet has to treat both alike.
    store.SetData<ExtendedCurrencySystemPersistence>(
        PersistenceData::MultipleCurrencySystemPackagePersistence, nullptr);
    auto wallet = WalletOver(store);
    EXPECT_EQ(wallet->GetCurrencyBalance("gem"), 3);
    // The disk holds 3 although no currency was added or removed: creation itself replaced the
    // null with a full record.
    EXPECT_EQ(SavedAmount(folder.Path(), "gem"), 3);
}

// Inherits the game run so that test bodies can use its engine, folder, Launch and Quit directly.
// A test that needs several separate runs makes local ones instead.
class WalletInGameTest : public ::testing::Test, protected game_test::GameRun {
protected:
    // Returns once the level has started. The manager is null until a level exists, hence the
    // check before its state is read. A failed assertion here leaves only this helper, and the
    // calling test carries on.
    void LaunchLevel() {
        Launch();
        ASSERT_TRUE(RunUntil([] {
            auto* manager = game_test::RunningLevelManager();
            return manager != nullptr &&
                   manager->State() ==
                       korvel::Plovets::CoreGameplay::Systems::LevelManagers::LevelState::Started;
        }));
    }
    // Looks the wallet up on each call, because a test may quit and launch again in between. A
    // reference taken before Quit must not be used after it.
    static MultipleCurrencySystem& Wallet() {
        return *korvel::Plovets::Init::GameSystems::Moneta()->MultipleCurrencySystem;
    }
};

TEST_F(WalletInGameTest, CoinsGainedAndSpentOutliveAKillAndARestart) {
    LaunchLevel();
    // The later sums rest on this zero start, for example 500 minus the booster's cost.
    EXPECT_EQ(Wallet().GetCurrencyBalance("coin"), 0);
    Wallet().AddCurrency("coin", 500, true);
    auto& boosters = *korvel::Plovets::Init::GameSystems::Core()->BoosterSystem;
    // One that leaves the level unfinished, so no level coins are paid meanwhile.
    const auto& booster =
        *boosters.Find(korvel::Plovets::CoreGameplay::Systems::Boosters::BoosterType::LetterIndicator);
    // A step on either side puts the gain and the purchase in frames of their own, the in-game
    // counterpart of clearing the frame mark by hand in the save-file test.
    engine->Step();
    ASSERT_TRUE(boosters.TryToPurchaseBooster(booster, false)) << "paid with coins";
    engine->Step();
    // Taken from the booster's own cost, so a new price in the settings does not break the test as
    // long as 500 coins cover it.
    const int left = 500 - booster.Cost();
    EXPECT_EQ(Wallet().GetCurrencyBalance("coin"), left);
    // Killed here: only what is on disk counts.
    EXPECT_EQ(SavedAmount(folder.Path(), "coin"), left);

    // The disk was read before this call, so a save made while quitting cannot hide one that the
    // purchase failed to make. The relaunch then has to take the balance from that file.
    Quit();
    LaunchLevel();
    EXPECT_EQ(Wallet().GetCurrencyBalance("coin"), left);
}

// Each case spoils one shipped settings file the way a hand edit could.
TEST_F(WalletInGameTest, CurrencySettingsTheWalletCannotHonourStopTheStart) {
    // Expected texts are matched as parts of the startup's reason. The duplicate-currency case
    // renames the second currency to "COIN" and is reported as 'coin', so ids that differ only in
    // case count as the same one.
    const struct {
        const char* file;
        std::function<void(nlohmann::json&)> spoil;
        const char* expected;
    } cases[] = {
        {"BoosterSystemParameters.json",
         [](nlohmann::json& j) { j["boosters"][1]["token"]["currencyId"] = "letterindicator"; },
         "BoosterSystemParameters.json: field 'boosters[1].token.currencyId' names currency "
         "'letterindicator'"},
        {"CurrencyTrackerSystemParameters.json",
         [](nlohmann::json& j) { j["goldCurrency"]["currencyId"] = "gold"; },
         "CurrencyTrackerSystemParameters.json: field 'goldCurrency.currencyId' names currency "
         "'gold'"},
        {"CurrencyTrackerSystemParameters.json",
         [](nlohmann::json& j) { j["goldAmountPerLevel"] = -10; },
         "CurrencyTrackerSystemParameters.json: field 'goldAmountPerLevel' must be 0 or more"},
        {"MultipleCurrencySystemParameters.json",
         [](nlohmann::json& j) { j["currencies"][1]["currencyId"] = "COIN"; },
         "Currency with id 'coin' is trying to be added multiple times"},
        {"MultipleCurrencySystemParameters.json",
         [](nlohmann::json& j) { j["currencies"][2]["startingCurrencyAmount"] = -1; },
         "MultipleCurrencySystemParameters.json: field 'currencies[2].startingCurrencyAmount' "
         "must be 0 or more"},
        // The piggy bank and the cash register pay and keep coins too.
        {"PiggyBankSystemParameters.json", [](nlohmann::json& j) { j["coinId"] = "gold"; },
         "PiggyBankSystemParameters.json: field 'coinId' names currency 'gold'"},
        {"PiggyBankSystemParameters.json",
         [](nlohmann::json& j) { j["unlockCriteria"] = "level_30"; },
         "PiggyBankSystemParameters.json: field 'unlockCriteria' must be \"Level_\" and a level "
         "number, not \"level_30\""},
        {"IdleCoinGeneratorParameters.json",
         [](nlohmann::json& j) { j["requiredSection"] = "Section_99"; },
         "IdleCoinGeneratorParameters.json: field 'requiredSection' names section 'Section_99'"},
        // The bank is sold under its offer id for its store product.
        {"PiggyBankSystemParameters.json", [](nlohmann::json& j) { j["shopOffer"]["id"] = ""; },
         "PiggyBankSystemParameters.json: field 'shopOffer.id' is empty"},
        {"PiggyBankSystemParameters.json",
         [](nlohmann::json& j) { j["shopOffer"]["iapType"] = ""; },
         "PiggyBankSystemParameters.json: field 'shopOffer.iapType' is empty"},
        // A video that takes coins for watching it.
        {"RVSystemParameters.json", [](nlohmann::json& j) { j["goldOfferRV"]["goldPerUse"] = -50; },
         "RVSystemParameters.json: field 'goldOfferRV.goldPerUse' must be 0 or more, not -50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // A local run for each case, apart from the fixture's own. The fixture's folder, settings,
        // store and engine are in scope under the same names, so everything here has to go through
        // "run.".
        game_test::GameRun run;
        const auto file = run.settings.Path() / c.file;
        nlohmann::json record = nlohmann::json::parse(std::ifstream(file));
        c.spoil(record);
        std::ofstream(file) << record.dump();

        // Comes after the edit and before the options, which dereference the store.
        run.store = std::make_unique<Persistence>(run.folder.Path());
        run.engine = std::make_unique<engine::Engine>(
            run.platform,
            engine::EngineOptions{run.folder.Path().string(), PLOVETS_DEFAULT_ASSETS_DIR});
        using korvel::Plovets::Init::GameScenes;
        // Loading has to succeed even with the spoiled record; the complaint is raised later,
        // while the boot scene runs.
        GameScenes::Setup setup =
            GameScenes::Load(game_test::OfflineOptions(*run.store, run.settings.Path()));
        GameScenes::Register(setup);
        run.engine->LoadFirstScene(GameScenes::BootScene);
        run.RunUntil([&] { return setup.startup->Failed(); }, 120);
        // Fatal on purpose: the reason is read next and means something only once the startup has
        // failed. It also ends the whole test, so the remaining cases do not run.
        ASSERT_TRUE(setup.startup->Failed());
        EXPECT_NE(setup.startup->Reason().find(c.expected), std::string::npos)
            << setup.startup->Reason();
        // Shuts the game down first, so that a save made on quitting would show up in the check
        // below.
        run.Quit();
        EXPECT_FALSE(std::filesystem::exists(run.folder.Path() / "playerData.dat"))
            << "a start that stopped wrote nothing";
    }
}

}  // namespace
