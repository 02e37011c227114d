// The piggy bank with the game's own save, unlock and payout pieces: the share it keeps, its
// capacity, the buy-out through a scripted shop, and what survives a restart.
#include "commons/piggybanksystem/PiggyBankSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "commons/Persistence/Persistence.h"
#include "game/CoreGameplay/GameplayEvents.h"
#include "game/Monetization/PiggyBank/PiggyBankPersistenceProvider.h"
#include "game/Monetization/PiggyBank/PiggyBankRewardHandler.h"
#include "game/Monetization/PiggyBank/PiggyBankUnlockStatusProvider.h"
#include "tests/game/support/FakeWallet.h"
#include "tests/game/support/TempFolder.h"

namespace {

using korvel::Commons::Persistence;
using namespace korvel::Commons::PiggyBankSystem;
using korvel::Plovets::Monetization::PiggyBankPersistenceProvider;
using korvel::Plovets::Monetization::PiggyBankRewardHandler;
using korvel::Plovets::Monetization::PiggyBankUnlockStatusProvider;

// The index counts from zero, so the default 40 is level 41, well past the Level_30 that the bank
// asks for by default.
class Levels final : public korvel::Plovets::CoreGameplay::Systems::LevelManagers::ILevelIndexProvider {
public:
    int LevelIndex() const override { return index; }
    void RequestStandardLevelIndexIncrease() override { ++index; }
    int index = 40;
};

// A shop whose answer the test gives when it likes.
class ScriptedShop final : public IPiggyBankShop {
public:
    bool HasProcessor() const override { return true; }
    // Keeps the callback instead of calling it, which lets a test look at the bank while a payment
    // is open. There is room for one: a second offer would replace the first callback.
    void ProcessOffer(const PiggyBankShopOffer& offer, PurchaseCallback onComplete) override {
        offers.push_back(offer.iapType);
        pending = std::move(onComplete);
    }
    std::optional<std::pair<double, std::string>> GetProductPriceAndISOCode(
        const std::string&) const override {
        return std::make_pair(4.99, std::string("USD"));
    }
    // Needs an offer waiting, and answers it once. The callback is moved out before it runs, so an
    // offer made from inside it can be stored without touching the function being run.
    void Answer(bool success, const std::string& message) {
        auto callback = std::move(pending);
        callback(success, message);
    }
    std::vector<std::string> offers;
    PurchaseCallback pending;
};

// Keeps each reported state in order but just the latest fill. The starting fill of -1 tells a
// bank that never reported from one that reported empty.
class RecordingController final : public IPiggyBankUIController {
public:
    void SetPiggyBankSystem(const std::shared_ptr<IPiggyBankSystem>&) override {}
    void OnPiggyBankStateUpdated(PiggyBankState state) override { states.push_back(state); }
    void OnFilledCurrencyAmountChanged(float f) override { fill = f; }
    void ForceException() override {}
    std::vector<PiggyBankState> states;
    float fill = -1.0f;
};

// Joins a real bank and the game's real save, unlock and payout pieces to a scripted shop, a fake
// wallet and a recording display. Each test owns its store, so it can close one and open another
// on the same folder as a restart.
class PiggyBankTest : public ::testing::Test {
protected:
    // Builds a bank on the given store. The hook runs between creation and set-up, for calls that
    // reach the bank before it has its save or wallet.
    std::shared_ptr<PiggyBankSystem> Start(
        Persistence& store, const std::string& criteria = "Level_30",
        const std::function<void(PiggyBankSystem&)>& beforeInitialize = {}) {
        auto settings = std::make_shared<PiggyBankSystemParameters>();
        settings->unlockCriteria = criteria;
        settings->shopOffer.iapType = "piggy_bank";
        auto bank = PiggyBankSystem::Create();
        if (beforeInitialize)
            beforeInitialize(*bank);
        bank->Initialize(settings, shop, std::make_shared<PiggyBankUnlockStatusProvider>(levels),
                         std::make_shared<PiggyBankPersistenceProvider>(store),
                         std::make_shared<PiggyBankRewardHandler>(wallet));
        // The display is attached after the set-up and still hears the current state: the
        // locked-bank test finds Locked as its first entry.
        bank->SetUIController(ui);
        return bank;
    }
    // Gives -1 when there is no record or it lists no currency, which keeps an emptied save apart
    // from a saved amount of 0. Just the first entry is read, enough for tests that save coins
    // alone.
    int Saved(Persistence& store) {
        auto record = store.GetData(20, std::shared_ptr<PiggyBankPersistence>());
        if (!record || record->currencyPersistenceList.empty())
            return -1;
        return record->currencyPersistenceList.front().amount;
    }

    game_test::TempFolder folder;
    std::shared_ptr<Levels> levels = std::make_shared<Levels>();
    std::shared_ptr<ScriptedShop> shop = std::make_shared<ScriptedShop>();
    std::shared_ptr<game_test::FakeWallet> wallet = std::make_shared<game_test::FakeWallet>();
    std::shared_ptr<RecordingController> ui = std::make_shared<RecordingController>();
};

TEST_F(PiggyBankTest, KeepsItsShareOfEachEarnedAmountTruncated) {
    Persistence store(folder.Path());
    auto bank = Start(store);
    struct Case {
        int earned;
        bool accepted;
        int held;
    };
    // 45 keeps 9; 4 makes a share of 0, refused once a record exists.
    const Case cases[] = {{45, true, 9}, {4, false, 9}, {100, true, 29}, {-50, false, 29}};
    // The rows build on each other in one bank: 45 adds 9, 4 adds nothing, 100 adds 20 to make 29,
    // and the negative amount is refused and takes nothing away.
    for (const auto& c : cases) {
        EXPECT_EQ(bank->TryToAddCurrency("coin", c.earned), c.accepted) << c.earned;
        EXPECT_EQ(bank->GetRewards().Rewards["coin"], c.held) << c.earned;
    }
    // The fill is the held amount over the capacity of 2000.
    EXPECT_FLOAT_EQ(ui->fill, 29.0f / 2000.0f);
    EXPECT_EQ(bank->State(), PiggyBankState::Collecting);
}

// The same 4 coins that are refused once a record exists are accepted as the first deposit: their
// share is 0, but the call creates the entry and saves it.
TEST_F(PiggyBankTest, AZeroShareStillOpensTheCurrencysRecord) {
    Persistence store(folder.Path());
    auto bank = Start(store);
    EXPECT_TRUE(bank->TryToAddCurrency("coin", 4));
    EXPECT_EQ(Saved(store), 0);
}

TEST_F(PiggyBankTest, FillsUpToItsCapacityAndThenRefuses) {
    Persistence store(folder.Path());
    auto bank = Start(store);
    ASSERT_TRUE(bank->TryToAddCurrency("coin", 9975));  // 1995
    EXPECT_EQ(bank->State(), PiggyBankState::Collecting);
    // A deposit that fits in part is accepted and cut to the space left: 1995 + 5 = 2000, and the
    // other 15 are dropped. Once the bank is full, the next deposit is refused outright.
    EXPECT_TRUE(bank->TryToAddCurrency("coin", 100));  // 20 offered, 5 fit
    EXPECT_EQ(bank->GetRewards().Rewards["coin"], 2000);
    EXPECT_EQ(bank->State(), PiggyBankState::Full);
    EXPECT_EQ(ui->states.back(), PiggyBankState::Full);
    EXPECT_FALSE(bank->TryToAddCurrency("coin", 100));
    EXPECT_EQ(Saved(store), 2000);
}

TEST_F(PiggyBankTest, StaysLockedBelowItsLevelAndOpensWhenALevelIsTornDownPastIt) {
    Persistence store(folder.Path());
    levels->index = 28;  // level 29
    auto bank = Start(store);
    EXPECT_EQ(bank->State(), PiggyBankState::Locked);
    EXPECT_FALSE(bank->TryToAddCurrency("coin", 100));
    levels->index = 29;  // level 30 reached, but nothing asks yet
    EXPECT_EQ(bank->State(), PiggyBankState::Locked);
    // Reaching the level is not enough, since the bank looks at its unlock condition again when a
    // level is torn down. Without this event it would stay locked here.
    korvel::Plovets::CoreGameplay::GameplayEvents::TriggerLevelDestroyed();
    EXPECT_EQ(bank->State(), PiggyBankState::Collecting);
    EXPECT_EQ(ui->states, (std::vector<PiggyBankState>{PiggyBankState::Locked,
                                                       PiggyBankState::Collecting}));
}

TEST_F(PiggyBankTest, CriteriaNotOfTheLevelFormAreRefused) {
    // One sample for each way to miss the form: wrong case, no underscore, no number, text after
    // the number, and a space in front.
    for (const std::string criteria : {"level_30", "Level30", "Level_", "Level_3x", " Level_3"}) {
        Persistence store(folder.Path());
        try {
            Start(store, criteria);
            // Reached when Start accepts the text, so a missing exception is reported too. The
            // catch is written out because the message is checked as well as the type.
            ADD_FAILURE() << criteria;
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "Unlock criteria invalid format.") << criteria;
        }
    }
}

TEST_F(PiggyBankTest, BuyingOutAFullBankPaysTheWalletAndEmptiesTheSave) {
    Persistence store(folder.Path());
    auto bank = Start(store);
    ASSERT_TRUE(bank->TryToAddCurrency("coin", 10000));
    std::vector<std::pair<std::string, int>> paid;
    // The event is static and outlives the test, while the lambda refers to the local list. The
    // scoped token ends the subscription before that list is gone.
    auto token = PiggyBankRewardHandler::OnRewardReceived.SubscribeScoped(
        [&paid](korvel::Plovets::UI::Feedback::RewardSource, const std::string& id, int amount) {
            paid.emplace_back(id, amount);
        });
    std::vector<std::pair<bool, std::string>> answers;
    bank->TryToCollect([&answers](bool ok, const std::string& m) { answers.emplace_back(ok, m); });
    ASSERT_EQ(shop->offers, std::vector<std::string>{"piggy_bank"});
    // Nothing is paid before the store answers.
    EXPECT_EQ(wallet->balances["coin"], 0);
    // The payout, the new state and the cleared save all happen inside this call, so the checks
    // below need no waiting.
    shop->Answer(true, "Payment Successful");
    EXPECT_EQ(answers, (std::vector<std::pair<bool, std::string>>{{true, "Payment Successful"}}));
    EXPECT_EQ(wallet->balances["coin"], 2000);
    EXPECT_EQ(paid, (std::vector<std::pair<std::string, int>>{{"coin", 2000}}));
    EXPECT_EQ(bank->State(), PiggyBankState::Collecting);
    EXPECT_FLOAT_EQ(ui->fill, 0.0f);
    // The save holds no currency entry at all now, rather than an entry of 0.
    EXPECT_EQ(Saved(store), -1);
}

TEST_F(PiggyBankTest, AFailedPurchaseLeavesTheBankFullAndPassesTheMessageOn) {
    Persistence store(folder.Path());
    auto bank = Start(store);
    ASSERT_TRUE(bank->TryToAddCurrency("coin", 10000));
    std::string message;
    bank->TryToCollect([&message](bool ok, const std::string& m) {
        EXPECT_FALSE(ok);
        message = m;
    });
    // The failed answer must reach the caller and change nothing else: the bank keeps its 2000 in
    // memory and in the save, so the player can try again.
    shop->Answer(false, "Payment Failed");
    EXPECT_EQ(message, "Payment Failed");
    EXPECT_EQ(wallet->balances["coin"], 0);
    EXPECT_EQ(bank->State(), PiggyBankState::Full);
    EXPECT_EQ(Saved(store), 2000);
}

TEST_F(PiggyBankTest, CollectingBeforeFullOrTwiceAtOnceIsRefused) {
    Persistence store(folder.Path());
    auto bank = Start(store);
    std::vector<std::string> messages;
    auto note = [&messages](bool ok, const std::string& m) {
        EXPECT_FALSE(ok);
        messages.push_back(m);
    };
    // Asked of an empty bank, so it is refused at once with no offer sent to the shop.
    bank->TryToCollect(note);
    ASSERT_TRUE(bank->TryToAddCurrency("coin", 10000));
    // This payment is left unanswered on purpose, which keeps the bank busy for the next attempt.
    // The shop has therefore seen one offer at the end.
    bank->TryToCollect([](bool, const std::string&) {});
    bank->TryToCollect(note);
    EXPECT_EQ(shop->offers.size(), 1u);
    EXPECT_EQ(messages, (std::vector<std::string>{"Not Full",
                                                  "Error: Already Processing Another Payment"}));
    EXPECT_EQ(bank->GetIAPPrice(), "USD 4.99");
}

TEST_F(PiggyBankTest, WhatIsSavedComesBackFullAfterARestart) {
    {
        Persistence store(folder.Path());
        auto bank = Start(store);
        ASSERT_TRUE(bank->TryToAddCurrency("coin", 10000));
        // Saved by hand while the first store is open. Both store and bank then leave scope, so
        // the second pair on the same folder starts from the stored data alone.
        store.SaveOnPauseOrQuit();
    }
    Persistence store(folder.Path());
    auto bank = Start(store);
    EXPECT_EQ(bank->State(), PiggyBankState::Full);
    EXPECT_EQ(bank->GetRewards().Rewards["coin"], 2000);
    EXPECT_FLOAT_EQ(bank->Fill(), 1.0f);
}

// A buy-out the store was paid for before a quit is paid out from what the bank saved, once,
// also when the store's delivery comes before the bank is set up.
TEST_F(PiggyBankTest, ABuyOutPaidBeforeAQuitIsPaidOutOnceFromTheSavedBank) {
    for (const bool early : {false, true}) {
        SCOPED_TRACE(early ? "heard before the set-up" : "heard after it");
        game_test::TempFolder data;
        // The folder is new for each round but the wallet belongs to the fixture, so the first
        // round's 2000 would otherwise be counted in the second.
        wallet->balances.clear();
        {
            Persistence store(data.Path());
            auto bank = Start(store);
            ASSERT_TRUE(bank->TryToAddCurrency("coin", 10000));
            store.SaveOnPauseOrQuit();
        }
        Persistence store(data.Path());
        // In the early round the bank hears of the payment before it has a save to read or a
        // wallet to pay. It has to remember the call and pay out during its set-up.
        auto bank = Start(store, "Level_30", [early](PiggyBankSystem& fresh) {
            if (early)
                fresh.CollectPaidPurchase();
        });
        if (!early)
            bank->CollectPaidPurchase();
        // Exactly one full bank: paying twice would show 4000, and losing the early call would
        // show 0.
        EXPECT_EQ(wallet->balances["coin"], 2000);
        EXPECT_EQ(bank->State(), PiggyBankState::Collecting);
        EXPECT_EQ(Saved(store), -1) << "the emptied bank is saved";
        EXPECT_TRUE(shop->offers.empty()) << "nothing is bought again";
    }
}

TEST_F(PiggyBankTest, ASavedListWithACurrencyTwiceIsSetAsideAndTheBankStartsEmpty) {
    {
        Persistence store(folder.Path());
        auto record = std::make_shared<PiggyBankPersistence>();
        // Written straight into the save, past the bank. Neither entry is used after the restart,
        // nor their sum of 400.
        record->currencyPersistenceList = {{"coin", 100}, {"coin", 300}};
        store.SetData(20, record);
        store.SaveOnPauseOrQuit();
    }
    Persistence store(folder.Path());
    auto bank = Start(store);
    EXPECT_TRUE(bank->GetRewards().Rewards.empty());
    EXPECT_EQ(bank->State(), PiggyBankState::Collecting);
}

}  // namespace
