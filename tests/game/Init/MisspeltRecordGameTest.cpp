// A save in which one member name of a record is spelt wrong (one bit flipped, as a damaged
// disk or a bad copy does it) is damaged, not old: for every record class of a save the game
// wrote after a visit to the bookstore and a purchase, the game started on the misspelt save
// logs the record it could not read, keeps the file byte for byte as
// playerData.dat.unreadable, and keeps what the other records hold.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "commons/Persistence/CommonData.h"
#include "engine/core/Application.h"
#include "engine/core/LogType.h"
#include "engine/serialization/NrbfArray.h"
#include "engine/serialization/NrbfDictionary.h"
#include "engine/serialization/NrbfDocument.h"
#include "engine/serialization/NrbfObject.h"
#include "engine/serialization/NrbfReader.h"
#include "game/CoreGameplay/PersistenceData.h"
#include "game/Init/GameSystems.h"
#include "game/Monetization/MonetizationFeature.h"
#include "tests/game/support/FileBytes.h"
#include "tests/game/support/GameRun.h"
#include "tests/game/support/StoreSheet.h"
#include "tests/game/support/UiClick.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using korvel::Plovets::CoreGameplay::PersistenceData;
using korvel::Plovets::Monetization::MonetizationFeature;

MonetizationFeature& Moneta() { return *korvel::Plovets::Init::GameSystems::Moneta(); }

using game_test::ReadBytes;
using game_test::WriteBytes;

// The class names inside a value, nested records and lists included.
void CollectClasses(const engine::NrbfValue& value, std::set<std::string>& names,
                    std::set<const void*>& seen) {
    if (auto* object = std::get_if<std::shared_ptr<engine::NrbfObject>>(&value)) {
        if (!*object || !seen.insert(object->get()).second)
            return;
        if ((*object)->Class)
            names.insert((*object)->Class->Name);
        for (const auto& member : (*object)->Values)
            CollectClasses(member, names, seen);
    } else if (auto* array = std::get_if<std::shared_ptr<engine::NrbfArray>>(&value)) {
        if (!*array || !seen.insert(array->get()).second)
            return;
        for (const auto& item : (*array)->Items)
            CollectClasses(item, names, seen);
    }
}

// What several records hold, read from the running game.
struct Kept {
    int levelIndex = 0;
    int coins = 0;
    bool packBought = false;
    int packPurchases = 0;
};

class MisspeltRecordGameTest : public ::testing::Test, protected game_test::GameRun {
protected:
    // In the bookstore as a player who has come this far, with the store up.
    void StartInTheBookstore() {
        OpenTheBookstoreAsShipped();
        Launch();
        ASSERT_TRUE(RunUntil([] { return game_test::LaunchScreenClosed(); }));
        ASSERT_TRUE(RunUntil(&game_test::InTheBookstore));
        ASSERT_TRUE(RunUntil([] { return Moneta().IAPSystem->IsInitialized(); }));
        Frames(30);
    }
    static Kept Now() {
        const auto offer = Moneta().ShopSystem->GetShopOfferWithId("coins_small");
        const auto* record = offer != nullptr ? offer->Persistence() : nullptr;
        return {korvel::Plovets::Init::GameSystems::Flux()->LevelIndex(),
                Moneta().MultipleCurrencySystem->GetCurrencyBalance("coin"),
                Moneta().IAPSystem->IsProductPurchased("coins_small"),
                record != nullptr ? record->PurchaseCountTotal : -1};
    }
    // A coin pack bought through the store's sheet, so that the purchases, the shop's
    // history and the wallet all have records.
    void BuyACoinPack() {
        std::optional<bool> answer;
        auto& shop = *Moneta().ShopSystem;
        shop.ShopOfferProcessor().ProcessOffer(
            shop.GetShopOfferWithId("coins_small"),
            [&](bool ok, const std::string&) { answer = ok; });
        auto* sheet = game_test::WaitForStoreSheet(*this);
        ASSERT_NE(sheet, nullptr);
        game_test::PressUi(*engine, platform, *sheet->buyButton);
        ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }, 60));
        ASSERT_TRUE(*answer);
        Frames(10);
    }
};

TEST_F(MisspeltRecordGameTest, EveryRecordClassWithAMisspeltMemberIsKeptAsideAndTheRestKept) {
    // A save with many kinds of record: past the bookstore's opening level, a visit to it, a
    // purchase, a coin in the piggy bank.
    store = std::make_unique<korvel::Commons::Persistence>(folder.Path());
    store->SetData<std::int32_t>(korvel::Commons::CommonData::LevelIndex, 40);
    store->SaveOnPauseOrQuit();
    store.reset();
    StartInTheBookstore();
    BuyACoinPack();
    ASSERT_TRUE(Moneta().PiggyBankSystem->TryToAddCurrency("coin", 10));
    Frames(5);
    Quit();
    // The save as this run left it, and what its records hold.
    StartInTheBookstore();
    const Kept good = Now();
    Quit();
    const Bytes save = ReadBytes(folder.Path() / "playerData.dat");
    ASSERT_FALSE(save.empty());

    // Which key holds each record class.
    std::map<std::string, std::int32_t> keyOf;
    for (const auto& [key, value] : engine::NrbfDictionary::Parse(engine::NrbfReader::Read(save))) {
        std::set<std::string> names;
        std::set<const void*> seen;
        CollectClasses(value, names, seen);
        for (const auto& name : names)
            keyOf.emplace(name, key);
    }
    const auto document = engine::NrbfDocument::Read(save);
    std::set<std::string> done;
    int cases = 0;
    for (const auto& info : document->Classes()) {
        const std::string name(info.name);
        if (info.memberCount == 0 || name.starts_with("System.") || !done.insert(name).second)
            continue;
        ASSERT_TRUE(keyOf.contains(name)) << name;
        const std::int32_t key = keyOf[name];
        // The first letter of its first member with its case turned.
        const auto member = document->Members(info).front();
        Bytes misspelt = save;
        misspelt[static_cast<std::size_t>(reinterpret_cast<const std::uint8_t*>(member.name.data()) -
                                          save.data())] ^= 0x20;
        std::string wrongName(member.name);
        wrongName[0] = static_cast<char>(wrongName[0] ^ 0x20);
        SCOPED_TRACE(name + "." + std::string(member.name) + " as " + wrongName + " (key " +
                     std::to_string(key) + ")");
        ++cases;

        for (const auto& entry : fs::directory_iterator(folder.Path()))
            fs::remove_all(entry.path());
        WriteBytes(folder.Path() / "playerData.dat", misspelt);
        std::vector<std::string> errors;
        Kept kept;
        {
            auto listen = engine::Application::logMessageReceived.SubscribeScoped(
                [&](const std::string& message, const std::string&, engine::LogType type) {
                    if (type == engine::LogType::Error &&
                        message.find("[Persistence]") != std::string::npos)
                        errors.push_back(message);
                });
            StartInTheBookstore();
            kept = Now();
            Quit();
        }

        bool named = false;
        for (const auto& error : errors) {
            named = named || (error.find("key " + std::to_string(key)) != std::string::npos &&
                              error.find("'" + wrongName + "'") != std::string::npos);
        }
        EXPECT_TRUE(named) << "no log line names the key and the member";
        EXPECT_EQ(ReadBytes(folder.Path() / "playerData.dat.unreadable"), misspelt)
            << "the misspelt file is kept byte for byte";
        EXPECT_TRUE(fs::exists(folder.Path() / "playerData.dat")) << "a new save is written";
        // The other records hold what they held.
        if (key != korvel::Commons::CommonData::LevelIndex) {
            EXPECT_EQ(kept.levelIndex, good.levelIndex);
        }
        if (key != PersistenceData::MultipleCurrencySystemPackagePersistence) {
            EXPECT_EQ(kept.coins, good.coins);
        }
        if (key != PersistenceData::IAPPersistence) {
            EXPECT_EQ(kept.packBought, good.packBought);
        }
        if (key != PersistenceData::ShopSystemPersistence) {
            EXPECT_EQ(kept.packPurchases, good.packPurchases);
        }
    }
    EXPECT_GE(cases, 10) << "the save holds the game's records";
}

}  // namespace
