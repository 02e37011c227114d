// A purchase is never lost and never paid twice, wherever the game is killed: each purchase
// (a coin pack, the starter bundle, no-ads, the piggy bank's buy-out) is bought through the
// test store's sheet with the player's pointer while every write of the save file is caught
// at the moment it starts, when a kill leaves the old save and the store's receipts as they
// are on disk. The game is then started again from each of those moments, as after a kill:
// a purchase paid by then holds its goods exactly once, one not paid holds nothing, and
// another start changes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "commons/piggybanksystem/PiggyBankSystem.h"
#include "engine/services/DesktopStoreService.h"
#include "game/Init/GameSystems.h"
#include "game/Monetization/MonetizationFeature.h"
#include "game/UI/Elements/Shop/StoreDialog.h"
#include "tests/game/support/GameRun.h"
#include "tests/game/support/StoreSheet.h"
#include "tests/game/support/TempFolder.h"
#include "tests/game/support/UiClick.h"

namespace {

namespace fs = std::filesystem;
using korvel::Commons::PiggyBankSystem::PiggyBankState;
using korvel::Plovets::Monetization::MonetizationFeature;
using korvel::Plovets::UI::Elements::Shop::StoreDialog;

MonetizationFeature& Moneta() { return *korvel::Plovets::Init::GameSystems::Moneta(); }
int Coins() { return Moneta().MultipleCurrencySystem->GetCurrencyBalance("coin"); }
engine::DesktopStoreService& Store() {
    return dynamic_cast<engine::DesktopStoreService&>(*Moneta().IAPSystem->Store());
}

// What the player holds that a purchase changes.
struct Holdings {
    int coins = 0;
    bool noAds = false;
    bool bankFull = false;
};

std::ostream& operator<<(std::ostream& out, const Holdings& held) {
    return out << held.coins << " coins, no-ads " << (held.noAds ? "on" : "off") << ", bank "
               << (held.bankFull ? "full" : "not full");
}
bool operator==(const Holdings& a, const Holdings& b) {
    return a.coins == b.coins && a.noAds == b.noAds && a.bankFull == b.bankFull;
}

Holdings Now() {
    return {Coins(), Moneta().IAPSystem->IsNoAdsEnabled(),
            Moneta().PiggyBankSystem->State() == PiggyBankState::Full};
}

struct Purchase {
    const char* name;
    // Starts buying; the answer arrives through the callback.
    std::function<void(std::function<void(bool)>)> start;
    // What the purchase gives, from what the player held before it.
    std::function<Holdings(const Holdings&)> goods;
};

void PrintTo(const Purchase& purchase, std::ostream* out) { *out << purchase.name; }

void BuyOffer(const std::string& id, std::function<void(bool)> done) {
    auto& shop = *Moneta().ShopSystem;
    shop.ShopOfferProcessor().ProcessOffer(
        shop.GetShopOfferWithId(id),
        [done = std::move(done)](bool ok, const std::string&) { done(ok); });
}

// The files a kill leaves behind: the save and the store's receipts, as they are on disk.
void CopyDataFiles(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const char* name : {"playerData.dat", engine::DesktopStoreService::ReceiptsFileName}) {
        if (fs::exists(from / name))
            fs::copy_file(from / name, to / name, fs::copy_options::overwrite_existing);
    }
}

// Purchases the store has been paid for so far, as its receipts file counts them.
int PaymentsIn(const fs::path& folder) {
    std::ifstream in(folder / engine::DesktopStoreService::ReceiptsFileName);
    if (!in)
        return 1;  // the first transaction number
    const auto json = nlohmann::json::parse(in, nullptr, false);
    return json.is_object() && json.contains("nextTransaction") ? json["nextTransaction"].get<int>()
                                                                : 1;
}

class PurchaseCrashGameTest : public ::testing::TestWithParam<Purchase>,
                              protected game_test::GameRun {
protected:
    // A test that stops early leaves the observer set; the quit's save must not reach it.
    ~PurchaseCrashGameTest() override {
        if (store)
            store->SetWriteObserver({});
    }
    // Past the piggy bank's unlock level, with the store up.
    void LaunchGame() { ASSERT_TRUE(game_test::LaunchWithTheStore(*this, 40)); }
    // Starts the game over the files of a kill and says what the player holds then.
    Holdings RestartFrom(const fs::path& snapshot) {
        for (const auto& entry : fs::directory_iterator(folder.Path()))
            fs::remove_all(entry.path());
        CopyDataFiles(snapshot, folder.Path());
        LaunchGame();
        Frames(20);
        const Holdings held = Now();
        EXPECT_TRUE(Store().PendingDeliveries().empty()) << "the store is owed nothing now";
        Quit();
        return held;
    }
};

TEST_P(PurchaseCrashGameTest, AKillAtAnyWriteOfThePurchaseLosesNothingAndPaysNothingTwice) {
    const Purchase& purchase = GetParam();
    LaunchGame();
    // The bank is full and that is saved before the purchase, so that its buy-out can go on
    // sale; for the other purchases a full bank is just part of what the player holds.
    ASSERT_TRUE(Moneta().PiggyBankSystem->TryToAddCurrency("coin", 1000000));
    Frames(5);
    const Holdings before = Now();
    const Holdings after = purchase.goods(before);
    const int paymentsBefore = PaymentsIn(folder.Path());

    game_test::TempFolder kills;
    std::vector<fs::path> moments;
    store->SetWriteObserver([&] {
        moments.push_back(kills.Path() / std::to_string(moments.size()));
        CopyDataFiles(folder.Path(), moments.back());
    });
    std::optional<bool> answer;
    purchase.start([&](bool ok) { answer = ok; });
    StoreDialog* sheet = game_test::WaitForStoreSheet(*this);
    ASSERT_NE(sheet, nullptr);
    game_test::PressUi(*engine, platform, *sheet->buyButton);
    ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }, 60));
    EXPECT_TRUE(*answer);
    Frames(20);
    store->SetWriteObserver({});
    EXPECT_EQ(Now(), after) << "the purchase gives its goods in the running game";
    // The moment after the last write: nothing more happens on disk.
    moments.push_back(kills.Path() / "end");
    CopyDataFiles(folder.Path(), moments.back());
    Quit();
    ASSERT_GE(moments.size(), 3u) << "the purchase's frames write the save";

    for (const fs::path& moment : moments) {
        SCOPED_TRACE("killed at write " + moment.filename().string());
        const bool paid = PaymentsIn(moment) > paymentsBefore;
        const Holdings expected = paid ? after : before;
        EXPECT_EQ(RestartFrom(moment), expected) << (paid ? "paid" : "not paid yet");
        // Another start over what that start left: nothing delivered again.
        const fs::path again = kills.Path() / (moment.filename().string() + "-again");
        CopyDataFiles(folder.Path(), again);
        EXPECT_EQ(RestartFrom(again), expected) << "a second start";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Purchases, PurchaseCrashGameTest,
    ::testing::Values(
        Purchase{"CoinPack", [](auto done) { BuyOffer("coins_small", std::move(done)); },
                 [](Holdings held) {
                     held.coins += 1000;
                     return held;
                 }},
        Purchase{"StarterBundle", [](auto done) { BuyOffer("starter_bundle", std::move(done)); },
                 [](Holdings held) {
                     held.coins += 2000;
                     held.noAds = true;
                     return held;
                 }},
        Purchase{"NoAds", [](auto done) { BuyOffer("noads", std::move(done)); },
                 [](Holdings held) {
                     held.noAds = true;
                     return held;
                 }},
        Purchase{"PiggyBank",
                 [](auto done) {
                     Moneta().PiggyBankSystem->TryToCollect(
                         [done = std::move(done)](bool ok, const std::string&) { done(ok); });
                 },
                 [](Holdings held) {
                     held.coins += Moneta().PiggyBankSystem->CoinCapacity();
                     held.bankFull = false;
                     return held;
                 }}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
