// Selling boosters with tokens or currency, and reading the boosters on sale.
#include "game/CoreGameplay/Systems/Boosters/BoosterSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/serialization/JsonFieldError.h"
#include "game/CoreGameplay/Systems/Boosters/BlockPlacerBooster.h"
#include "game/CoreGameplay/Systems/Boosters/ExtraTimeBooster.h"
#include "game/CoreGameplay/Systems/Boosters/FreezeTimeBooster.h"

namespace korvel::Plovets::CoreGameplay::Systems::Boosters {
namespace {

// Sells boosters from a small catalogue against an in-memory wallet, and reads booster settings
// from JSON. One Recorder stands in for both the gameplay recorder and the analytics, and the sale
// callback writes to the same list, so the order of the three can be compared as text. OnSale
// offers a single booster, paid with one "placer" token or 200 "coin". The sale tests set the
// balances, try a purchase and compare balances and announcements; the settings tests read the
// shipped file and check that bad entries are refused with the file and field named.
class FakeWallet final : public korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem {
public:
    // The shortfall is floored at zero: 199 coins against a cost of 200 give missing 1 and false,
    // 500 coins give 0 and true. The lookup uses at(), so a currency id the test did not set up
    // throws instead of passing for an empty balance.
    bool CanAffordCurrencyAmount(const std::string& id, int cost, int& missing) const override {
        const int balance = balances.at(id);
        missing = std::max(0, cost - balance);
        return balance >= cost;
    }
    // Stops at zero, so taking too much shows up as 0 and not as a negative balance. Returns the
    // new balance; save adds 0 or 1 to the count.
    int RemoveCurrency(const std::string& id, int amount, bool save) override {
        saves += save;
        return balances.at(id) = std::max(0, balances.at(id) - amount);
    }
    int GetCurrencyBalance(const std::string& id) const override { return balances.at(id); }
    // A negative amount takes currency away, again no further than zero.
    int AddCurrency(const std::string& id, int amount, bool) override {
        return balances.at(id) = std::max(0, balances.at(id) + amount);
    }
    std::map<std::string, int> balances;
    int saves = 0;
};

class Recorder final : public Infrastructure::GameplayRecording::IGameplayRecorder,
                       public IBoosterSystemAnalytics {
public:
    void BoosterUsed(BoosterType type) override { log.push_back("recorded " + Name(type)); }
    void GridCellHighlighted(const LevelManagers::XYHolder&) override {}
    void BlockPickedUp(const LevelSystems::Blocks::TetrominoBlock&, bool) override {}
    void BlockPlacedIntoGrid(const LevelSystems::Blocks::Plovet&, int, int, bool) override {}
    void BlockReturnedToSpawnPos() override {}
    void ResetStageButtonPressed() override {}
    void SetupForPhase(const LevelSystems::Grid::GridParameters&) override {}
    void StageStarted(int) override {}
    void StageCompleted() override {}
    void LevelQuit() override {}
    // Without coins the line says token, and that covers a free sale too, which is why the free
    // case expects "reported 1 token" with no token spent.
    void BoosterUsed(BoosterType type, bool coinUsed) override {
        log.push_back("reported " + Name(type) + (coinUsed ? " coin" : " token"));
    }
    // Writes the enum's number, so a block placer appears as 1 in the expected logs.
    static std::string Name(BoosterType type) { return std::to_string(static_cast<int>(type)); }
    std::vector<std::string> log;
};

// Builds a new catalogue on each call, so no test sees another's changes. The type is not set
// here; Find locates the entry by the type that BlockPlacerBooster brings itself.
std::shared_ptr<BoosterSystemParameters> OnSale() {
    auto parameters = std::make_shared<BoosterSystemParameters>();
    auto placer = std::make_shared<BlockPlacerBooster>();
    placer->requiredCurrency.currencyId = "coin";
    placer->token.currencyId = "placer";
    placer->cost = 200;
    parameters->boosters.push_back(placer);
    return parameters;
}

// With 2 tokens and 500 coins a sale leaves 1 token and the coins untouched. With no token it
// takes the cost in coins, 500 - 200 = 300. With 199 coins it is refused, and neither the balances
// nor the log change. A free sale goes through with both balances at zero and is still recorded,
// announced and reported.
TEST(BoosterSystem, PaysWithATokenFirstThenTheCurrencyAndAnnouncesBeforeReporting) {
    const struct {
        const char* name;
        int tokens, coins;
        bool isFree;
        bool sold;
        int tokensAfter, coinsAfter;
        std::vector<std::string> log;
    } cases[] = {
        {"token held",
         2,
         500,
         false,
         true,
         1,
         500,
         {"recorded 1", "announced", "reported 1 token"}},
        {"no token", 0, 500, false, true, 0, 300, {"recorded 1", "announced", "reported 1 coin"}},
        {"too few coins", 0, 199, false, false, 0, 199, {}},
        {"free", 0, 0, true, true, 0, 0, {"recorded 1", "announced", "reported 1 token"}},
    };
    for (const auto& c : cases) {
        auto wallet = std::make_shared<FakeWallet>();
        wallet->balances = {{"coin", c.coins}, {"placer", c.tokens}};
        auto recorder = std::make_shared<Recorder>();
        // The callback holds recorder by reference, which works because recorder is declared
        // before system in the same pass of the loop and so outlives it.
        auto system = BoosterSystem::Create(OnSale(), wallet, recorder, [&](const BoosterData&) {
            recorder->log.push_back("announced");
        });
        // The "reported" lines arrive through this interface, so it has to be connected before the
        // purchase.
        system->IntroduceAnalytics(recorder);
        // The purchase is made with the entry the system itself returns; the next test shows that
        // a separate object of the same type is turned down.
        const auto* placer = system->Find(BoosterType::BlockPlacer);
        ASSERT_NE(placer, nullptr);
        EXPECT_EQ(system->TryToPurchaseBooster(*placer, c.isFree), c.sold) << c.name;
        EXPECT_EQ(wallet->balances["placer"], c.tokensAfter) << c.name;
        EXPECT_EQ(wallet->balances["coin"], c.coinsAfter) << c.name;
        EXPECT_EQ(recorder->log, c.log) << c.name;
    }
}

// The lookalike has the type and the currency ids of the booster on sale, and 3 tokens would pay
// for it, but it is not the object in the catalogue. The refusal must come before any payment or
// announcement, so the tokens stay at 3 and the callback is not run.
TEST(BoosterSystem, ABoosterNotOnSaleIsRefusedEvenWhenAffordable) {
    auto wallet = std::make_shared<FakeWallet>();
    wallet->balances = {{"coin", 1000}, {"placer", 3}};
    int announced = 0;
    auto system =
        BoosterSystem::Create(OnSale(), wallet, nullptr, [&](const BoosterData&) { ++announced; });
    BlockPlacerBooster lookalike;
    lookalike.requiredCurrency.currencyId = "coin";
    lookalike.token.currencyId = "placer";
    EXPECT_FALSE(system->TryToPurchaseBooster(lookalike, false));
    EXPECT_EQ(wallet->balances["placer"], 3);
    EXPECT_EQ(announced, 0);
    // A type without an entry in the catalogue gives null, so callers have to check before using
    // the result.
    EXPECT_EQ(system->Find(BoosterType::FreezeTime), nullptr);
}

// Ties the order of the shipped file to the enum: the entry at position type - 1 must have that
// type, so reordering or adding entries there fails this test.
TEST(BoosterSystemParameters, TheShippedBoostersReadAsTheirKinds) {
    const auto parameters =
        BoosterSystemParameters::ReadFile(std::filesystem::path(PLOVETS_DEFAULT_ASSETS_DIR) /
                                          "Settings" / "BoosterSystemParameters.json");
    // Stops the test here on a wrong count, because the lines below index up to the fourth entry.
    ASSERT_EQ(parameters->boosters.size(), 4u);
    for (int type = 1; type <= 4; ++type) {
        EXPECT_EQ(static_cast<int>(parameters->boosters[type - 1]->type), type);
    }
    // A dynamic_cast to a reference throws std::bad_cast on a mismatch, so this also proves that
    // the reader built the class belonging to the type and not just a base object with the right
    // number.
    EXPECT_GT(dynamic_cast<const ExtraTimeBooster&>(*parameters->boosters[2]).extraTime, 0);
    EXPECT_GT(dynamic_cast<const FreezeTimeBooster&>(*parameters->boosters[3]).duration, 0);
}

TEST(BoosterSystemParameters, BadEntriesNameTheFileAndTheField) {
    const struct {
        const char* json;
        const char* field;
    } cases[] = {
        {R"({"boosters":[{"type":7}]})", "boosters[0].type"},
        {R"({"boosters":{}})", "boosters"},
        {R"({"booster":[]})", "booster"},
        {R"({"boosters":[{"type":1,"boosterName":"B","requiredCurrency":{"currencyId":"coin"},
             "token":{"currencyId":"t"},"icon":"","cost":-5}]})",
         "boosters[0].cost"},
        {R"({"boosters":[{"type":3,"requiredCurrency":{"currencyId":"coin"},"token":{"currencyId":"t"},
             "extraTime":"long"}]})",
         "extraTime"},
        // Left out, these would sell a nameless booster or one that adds no time.
        {R"({"boosters":[{"type":1,"requiredCurrency":{"currencyId":"coin"},
             "token":{"currencyId":"t"},"icon":"","cost":5}]})",
         "field 'boosters[0].boosterName' is missing"},
        {R"({"boosters":[{"type":3,"boosterName":"B","requiredCurrency":{"currencyId":"coin"},
             "token":{"currencyId":"t"},"icon":"","cost":5}]})",
         "field 'boosters[0].extraTime' is missing"},
    };
    // Reaching ADD_FAILURE means the bad entry was accepted. Just JsonFieldError is caught, so
    // another kind of exception also fails the test.
    for (const auto& c : cases) {
        try {
            BoosterSystemParameters::FromJson(nlohmann::json::parse(c.json), "Boosters.json");
            ADD_FAILURE() << c.field;
        } catch (const engine::JsonFieldError& error) {
            const std::string text = error.what();
            EXPECT_NE(text.find("Boosters.json"), std::string::npos) << text;
            // The search is case-sensitive, so the "Boosters" in the file name cannot pass for the
            // field "boosters". The last two cases search for the whole phrase with "is missing",
            // which tells an absent field from one with a bad value.
            EXPECT_NE(text.find(c.field), std::string::npos) << text;
        }
    }
}

}  // namespace
}  // namespace korvel::Plovets::CoreGameplay::Systems::Boosters
