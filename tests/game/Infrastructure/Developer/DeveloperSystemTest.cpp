// Test devices by advertising id, and developer grants that a release build refuses.
#include "game/Infrastructure/Developer/DeveloperSystem.h"

#include <gtest/gtest.h>

#include <memory>

#include "commons/multiplecurrencysystem/MultipleCurrencySystemParameters.h"
#include "engine/services/FakeAdvertisingIdService.h"

namespace {

using korvel::Commons::MultipleCurrencySystem::MultipleCurrencySystem;
using korvel::Plovets::Infrastructure::BuildKind;
using korvel::Plovets::Infrastructure::DeveloperSystem;
using korvel::Plovets::Infrastructure::DeveloperSystemParameters;
using korvel::Plovets::Infrastructure::DeviceAdvIDHolder;

// Covers two decisions of DeveloperSystem: whether the device's advertising id is on the
// registered list, and whether a currency grant reaches the wallet under the given build kind.
// Devices builds the list and a fake service supplies the id. Grants go to a real currency system
// over an in-memory record, so their effect is read back as a balance. The last test compares the
// default build kind with the compile-time switch.
std::shared_ptr<DeveloperSystemParameters> Devices(std::vector<std::string> aaids) {
    auto record = std::make_shared<DeveloperSystemParameters>();
    for (auto& aaid : aaids)
        record->allowedDeviceArray.allowedDevices.push_back({"dev", "", std::move(aaid)});
    return record;
}

TEST(DeveloperSystemTest, RecognisesRegisteredDevicesIgnoringCase) {
    const std::string id = "38400000-8cf0-11bd-b23e-10b96e40000d";
    struct Case {
        const char* what;
        // Held as the base type so that a null record can sit in the same table as real ones.
        std::shared_ptr<korvel::Commons::ISystemParameters> record;
        std::optional<std::string> deviceId;
        bool testDevice;
    };
    // The unregistered id differs from the device's in its last character only, so a prefix match
    // would be caught. In the final case the list holds an empty id and the device has none: a
    // missing id must not be treated as an empty string that matches.
    const Case cases[] = {
        {"no record", nullptr, id, false},
        {"empty list", Devices({}), id, false},
        {"registered", Devices({"other", id}), id, true},
        {"registered in upper case", Devices({"38400000-8CF0-11BD-B23E-10B96E40000D"}), id, true},
        {"not registered", Devices({"38400000-8cf0-11bd-b23e-10b96e40000e"}), id, false},
        {"device without an id", Devices({""}), std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto advertising = std::make_shared<engine::FakeAdvertisingIdService>(c.deviceId);
        auto system = DeveloperSystem::Create(c.record, advertising);
        EXPECT_EQ(system->IsTestDevice(), c.testDevice);
    }
}

TEST(DeveloperSystemTest, ReadsTheIdAfreshOnEveryCall) {
    auto advertising = std::make_shared<engine::FakeAdvertisingIdService>(std::string("a1"));
    auto system = DeveloperSystem::Create(Devices({"A1"}), advertising);
    EXPECT_TRUE(system->IsTestDevice());
    // Changes the id behind the system's back; a cached answer would still say true on the next
    // line.
    advertising->id = "b2";
    EXPECT_FALSE(system->IsTestDevice());
    EXPECT_EQ(system->GetAdvertiserID(), "b2");
    // Two IsTestDevice calls and one GetAdvertiserID call make three reads, which also shows that
    // Create reads nothing.
    EXPECT_EQ(advertising->reads, 3);
}

// A wallet of coins and gems kept in memory.
class MemoryWalletRecord final
    : public korvel::Commons::MultipleCurrencySystem::IMultipleCurrencyPersistenceProvider {
public:
    std::shared_ptr<korvel::Commons::MultipleCurrencySystem::ExtendedCurrencySystemPersistence>
    GetPersistence() override {
        // Hands out the same record every time, so balances carry over from one call to the next.
        return record;
    }
    // Nothing is written anywhere; the shared record is the only storage.
    void Save(bool) override {}
    std::shared_ptr<korvel::Commons::MultipleCurrencySystem::ExtendedCurrencySystemPersistence>
        record = std::make_shared<
            korvel::Commons::MultipleCurrencySystem::ExtendedCurrencySystemPersistence>();
};

std::shared_ptr<MultipleCurrencySystem> CoinsAndGems() {
    auto settings =
        std::make_shared<korvel::Commons::MultipleCurrencySystem::MultipleCurrencySystemParameters>();
    // Both currencies are defined because the release part of the grant test asks for the balance
    // of each.
    for (const char* id : {"coin", "gem"}) {
        korvel::Commons::MultipleCurrencySystem::Currency currency;
        currency.currencyId = id;
        settings->currencies.push_back(currency);
    }
    return MultipleCurrencySystem::Create(settings, std::make_shared<MemoryWalletRecord>());
}

TEST(DeveloperSystemTest, OnlyADeveloperBuildGrantsCurrency) {
    // Keeps the owning pointer alive for the whole test, since wallet is only a reference to what
    // it owns.
    const auto walletOwner = CoinsAndGems();
    MultipleCurrencySystem& wallet = *walletOwner;
    // Granting is expected to work with neither a device record nor an advertising service; the
    // build kind alone is varied here.
    auto developer = DeveloperSystem::Create(nullptr, nullptr, BuildKind::Developer);
    EXPECT_TRUE(developer->GrantCurrency(wallet, "coin", 500));
    // A grant of zero is refused even in a developer build, and the balance stays at 500.
    EXPECT_FALSE(developer->GrantCurrency(wallet, "coin", 0));
    EXPECT_EQ(wallet.GetCurrencyBalance("coin"), 500);

    auto release = DeveloperSystem::Create(nullptr, nullptr, BuildKind::Release);
    EXPECT_FALSE(release->GrantCurrency(wallet, "coin", 500));
    EXPECT_FALSE(release->GrantCurrency(wallet, "gem", 10));
    // The same wallet is used for both systems, so 500 is what the developer build left. A release
    // grant that slipped through would make it 1000.
    EXPECT_EQ(wallet.GetCurrencyBalance("coin"), 500);
    EXPECT_EQ(wallet.GetCurrencyBalance("gem"), 0);
}

TEST(DeveloperSystemTest, TheProgramKnowsItsOwnBuildKind) {
#if !PLOVETS_DEVELOPER_TOOLS
    // The third argument is left out here, so this checks the default build kind. The preprocessor
    // keeps one of the two expectations, matching how the test itself was built.
    EXPECT_EQ(DeveloperSystem::Create(nullptr, nullptr)->Build(), BuildKind::Release);
#else
    EXPECT_EQ(DeveloperSystem::Create(nullptr, nullptr)->Build(), BuildKind::Developer);
#endif
}

}  // namespace
