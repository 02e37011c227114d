// The wallet over a recording persistence provider: balances by id ignoring case, the change
// event, the floor at 0, unknown ids, saved balances bound and created, and saving on request.
#include "commons/multiplecurrencysystem/MultipleCurrencySystem.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <tuple>
#include <vector>

#include "commons/multiplecurrencysystem/CurrencyValue.h"
#include "commons/multiplecurrencysystem/KeyAlreadyExistsException.h"

namespace korvel::Commons::MultipleCurrencySystem {
namespace {

// Hands out one shared record, so a test that looks at saved sees the very object the wallet was
// given. Balances saved earlier are imitated by filling it before the wallet is made.
class RecordingProvider final : public IMultipleCurrencyPersistenceProvider {
public:
    std::shared_ptr<ExtendedCurrencySystemPersistence> GetPersistence() override { return saved; }
    // Calls that do not ask for the file to be written are left out of the count.
    void Save(bool writeFile) override { writes += writeFile ? 1 : 0; }
    std::shared_ptr<ExtendedCurrencySystemPersistence> saved =
        std::make_shared<ExtendedCurrencySystemPersistence>();
    int writes = 0;
};

// Keeps the currencies in the order given, which is also the order in which a first start creates
// their records.
std::shared_ptr<MultipleCurrencySystemParameters> Settings(
    std::vector<std::pair<std::string, int>> currencies) {
    auto settings = std::make_shared<MultipleCurrencySystemParameters>();
    for (auto& [id, start] : currencies) {
        Currency currency;
        currency.currencyId = id;
        currency.startingCurrencyAmount = start;
        settings->currencies.push_back(currency);
    }
    return settings;
}

using Change = std::tuple<std::string, int, int>;

// The change event is static and so shared by all wallets; the fixture listens before any wallet
// exists and notes each change as id, new balance and amount.
class WalletTest : public ::testing::Test {
protected:
    WalletTest()
        : heard(MultipleCurrencySystem::OnCurrencyAmountChanged.SubscribeScoped(
              [this](const std::string& id, int balance, int amount) {
                  changes.emplace_back(id, balance, amount);
              })) {}

    // Creation already reads the provider's record and may write it, so saved balances must be set
    // up before this call. Warnings raised on the way are collected in the fixture.
    std::shared_ptr<MultipleCurrencySystem> Make(
        std::vector<std::pair<std::string, int>> currencies = {{"Coin", 30}, {"hammer", 2}}) {
        return MultipleCurrencySystem::Create(Settings(std::move(currencies)), provider,
                                              [this](const std::string& w) { warnings.push_back(w); });
    }

    std::shared_ptr<RecordingProvider> provider = std::make_shared<RecordingProvider>();
    std::vector<Change> changes;
    std::vector<std::string> warnings;
    // Declared last and so destroyed first: the subscription ends before the list its callback
    // writes to is gone.
    engine::Subscription heard;
};

TEST_F(WalletTest, IdsMatchIgnoringCaseAndTheEventCarriesTheCallersSpelling) {
    auto wallet = Make();
    // From the starting 30, the steps give 35, 40 and 25. All three spellings reach the same
    // balance.
    EXPECT_EQ(wallet->AddCurrency("COIN", 5, false), 35);
    EXPECT_EQ(wallet->AddCurrency("coin", 5, false), 40);
    EXPECT_EQ(wallet->RemoveCurrency("Coin", 15, false), 25);
    EXPECT_EQ(wallet->GetCurrencyBalance("cOiN"), 25);
    EXPECT_EQ(wallet->GetCurrencyBalance("HAMMER"), 2) << "other balances are apart";
    // A removal is reported as a negative amount, so taking 15 appears as -15.
    EXPECT_EQ(changes, (std::vector<Change>{{"COIN", 35, 5}, {"coin", 40, 5}, {"Coin", 25, -15}}));
}

TEST_F(WalletTest, ABalanceNeverFallsBelowZeroAndTheEventKeepsTheAmountAsPassed) {
    auto wallet = Make();
    EXPECT_EQ(wallet->RemoveCurrency("coin", 50, false), 0);
    // Only 30 coins were there to take, yet the event says -50 with a balance of 0. A listener
    // cannot add up these amounts to get the balance.
    EXPECT_EQ(changes, (std::vector<Change>{{"coin", 0, -50}}));
    EXPECT_EQ(wallet->AddCurrency("coin", -7, false), 0) << "a negative add removes";
    // Amounts at the ends of the int range neither wrap nor overflow.
    EXPECT_EQ(wallet->RemoveCurrency("coin", INT_MIN, false), INT_MAX);
    // The balance is already at INT_MAX here: removing INT_MIN from 0 would give 2147483648, one
    // more than an int holds, and is capped. Adding to a full balance leaves it full, and removing
    // INT_MAX lands exactly on 0.
    EXPECT_EQ(wallet->AddCurrency("coin", INT_MAX, false), INT_MAX);
    EXPECT_EQ(wallet->RemoveCurrency("coin", INT_MAX, false), 0);
}

TEST_F(WalletTest, AffordabilityReportsWhatIsMissing) {
    // A balance of 40 against a cost of 100 is short by 60. A negative cost counts as affordable
    // with nothing missing, not as a negative shortage.
    const struct {
        int balance, cost;
        bool affordable;
        int missing;
    } cases[] = {{100, 100, true, 0}, {40, 100, false, 60}, {0, 0, true, 0}, {10, -5, true, 0}};
    auto wallet = Make({{"coin", 0}});
    for (const auto& c : cases) {
        // The floor at 0 makes this empty the balance whatever the previous case left, so the next
        // line sets it exactly.
        wallet->RemoveCurrency("coin", INT_MAX, false);
        wallet->AddCurrency("coin", c.balance, false);
        // Starts at a value no case expects, so a call that failed to write the result would be
        // noticed.
        int missing = -1;
        EXPECT_EQ(wallet->CanAffordCurrencyAmount("coin", c.cost, missing), c.affordable)
            << c.balance << " for " << c.cost;
        EXPECT_EQ(missing, c.missing) << c.balance << " for " << c.cost;
        EXPECT_EQ(wallet->GetCurrencyBalance("coin"), c.balance) << "testing spends nothing";
    }
}

TEST_F(WalletTest, AnUnknownIdIsAnErrorNamingItOnEveryOperation) {
    auto wallet = Make();
    const std::string expected = "Currency with id Blockplacer does not exist in lookup!";
    int missing = 0;
    // Both changes ask to be saved, so a write made before the id was checked would show up in the
    // count below.
    const std::vector<std::function<void()>> operations = {
        [&] { (void)wallet->AddCurrency("Blockplacer", 1, true); },
        [&] { (void)wallet->RemoveCurrency("Blockplacer", 1, true); },
        [&] { (void)wallet->GetCurrencyBalance("Blockplacer"); },
        [&] { (void)wallet->CanAffordCurrencyAmount("Blockplacer", 1, missing); },
    };
    // Creation has already written once, so the comparison starts from the present count and not
    // from 0.
    const int writes = provider->writes;
    for (const auto& operation : operations) {
        try {
            operation();
            ADD_FAILURE() << "an unknown id was accepted";
        } catch (const std::out_of_range& error) {
            // One operand is a std::string, so the text is compared and not the pointers.
            EXPECT_EQ(error.what(), expected);
        }
    }
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(provider->writes, writes) << "a refused change saves nothing";
    // Asking whether a currency exists gives false where the other operations throw, and it
    // ignores case as they do.
    EXPECT_FALSE(wallet->HasCurrency("Blockplacer"));
    EXPECT_TRUE(wallet->HasCurrency("HAMMER"));
}

TEST_F(WalletTest, AnIdDefinedTwiceFailsCreation) {
    try {
        (void)Make({{"Gem", 0}, {"coin", 0}, {"gem", 5}});
        ADD_FAILURE() << "created";
    } catch (const KeyAlreadyExistsException& error) {
        // Gem and gem clash because ids match ignoring case, even with another currency between
        // them. The message gives the id in lower case.
        EXPECT_STREQ(error.what(),
                     "Currency with id 'gem' is trying to be added multiple times to currency "
                     "lookup!");
    }
}

TEST_F(WalletTest, AFirstStartGivesEachCurrencyItsStartingAmountAndWritesTheFile) {
    auto wallet = Make({{"Coin", 30}, {"hammer", 2}});
    // Must hold before the entries are read by index, so a failure ends the test here.
    ASSERT_EQ(provider->saved->CurrencyPersistenceList.size(), 2u);
    EXPECT_EQ(provider->saved->CurrencyPersistenceList[0].CurrencyId, "coin") << "lower-cased";
    EXPECT_EQ(provider->saved->CurrencyPersistenceList[0].CurrencyAmount, 30);
    EXPECT_EQ(provider->saved->CurrencyPersistenceList[1].CurrencyId, "hammer");
    EXPECT_EQ(provider->saved->CurrencyPersistenceList[1].CurrencyAmount, 2);
    // One write covers both new records.
    EXPECT_EQ(provider->writes, 1);
    // The balance lives in the saved record itself.
    wallet->AddCurrency("coin", 12, false);
    EXPECT_EQ(provider->saved->CurrencyPersistenceList[0].CurrencyAmount, 42);
    EXPECT_EQ(provider->writes, 1) << "not asked to save";
    // This change asks for a save, so the count goes from 1 to 2.
    wallet->AddCurrency("hammer", 1, true);
    EXPECT_EQ(provider->writes, 2);
}

TEST_F(WalletTest, SavedBalancesAreBoundAndUnknownOnesKept) {
    // Two records match coin, and oldtoken matches no configured currency. The entries keep their
    // places, and the missing hammer is appended as the fourth.
    provider->saved->CurrencyPersistenceList = {
        {"COIN", 70}, {"oldtoken", 9}, {"coin", 80}};
    auto wallet = Make({{"coin", 30}, {"hammer", 2}});
    EXPECT_EQ(wallet->GetCurrencyBalance("coin"), 80) << "the later record of a currency wins";
    EXPECT_EQ(wallet->GetCurrencyBalance("hammer"), 2) << "a currency without a record starts";
    // A reference to the live list, so the balances read after the later change are the current
    // ones.
    const auto& list = provider->saved->CurrencyPersistenceList;
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[1].CurrencyId, "oldtoken");
    EXPECT_EQ(list[1].CurrencyAmount, 9) << "kept and saved again";
    EXPECT_EQ(list[3].CurrencyId, "hammer");
    // Just one warning: the doubled coin record is passed over without one.
    EXPECT_EQ(warnings, (std::vector<std::string>{
                            "Currency with id 'oldtoken' in persistence, was not found in "
                            "currency lookup!"}));
    // Coin is bound to the later record, so 80 becomes 81 at index 2 while index 0 keeps its 70.
    wallet->AddCurrency("coin", 1, false);
    EXPECT_EQ(list[2].CurrencyAmount, 81);
    EXPECT_EQ(list[0].CurrencyAmount, 70) << "the replaced record is left as it was";
}

TEST(CurrencyTest, ARecordOfAnotherCurrencyIsNotBound) {
    Currency coin;
    coin.currencyId = "Coin";
    auto saved = std::make_shared<ExtendedCurrencySystemPersistence>();
    saved->CurrencyPersistenceList = {{"gem", 4}, {"COIN", 5}};
    // Index 0 holds gem, so binding is refused, and the currency stays unbound. Reading its amount
    // is then an error and not 0.
    EXPECT_THROW(coin.SetPersistence(saved, 0), std::runtime_error);
    EXPECT_EQ(coin.BoundPersistence(), nullptr);
    EXPECT_THROW((void)coin.CurrencyAmount(), std::logic_error);
    // Index 1 matches because COIN and Coin differ only in case. The earlier refusal does not
    // prevent this binding.
    coin.SetPersistence(saved, 1);
    EXPECT_EQ(coin.CurrencyAmount(), 5);
}

TEST(CurrencyValueTest, ValuesOfOneCurrencyCompareAndOfTwoRefuse) {
    EXPECT_EQ(CurrencyValue("coin", 5), CurrencyValue("coin", 5));
    // Different ids make two values unequal without an error, and unlike in the wallet, case
    // matters here.
    EXPECT_NE(CurrencyValue("coin", 5), CurrencyValue("Coin", 5)) << "ids compare exactly";
    EXPECT_LT(CurrencyValue("coin", 4), CurrencyValue("coin", 5));
    EXPECT_GE(CurrencyValue("coin", 5), CurrencyValue("coin", 5));
    // Ordering has no sensible result across currencies, so less-than throws where equality simply
    // answers no.
    try {
        (void)(CurrencyValue("coin", 1) < CurrencyValue("gem", 1));
        ADD_FAILURE() << "compared";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(),
                     "Cannot compare coin value to gem value. You need to convert values first.");
    }
}

}  // namespace
}  // namespace korvel::Commons::MultipleCurrencySystem
